Procedure hledani;
var i, x : integer;
      p : array [1..10] of integer;
begin
  pole_cisel;
  cti_cislo(x);
  i := 1;
  while (p[i] <> x) and (i <= n) do
    i := i + 1;
  if i <= n then
    edit1.text := IntToStr(i)
  else
    edit1.text := 'není';
end;
