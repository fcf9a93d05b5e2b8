Procedure pozice_minima;
var i, k, min : integer;
      p : array [1..10] of integer;
begin
  pole_cisel;
  min := p[1]; k := 1;
  for i := 2 to n do
    begin
      if p[i] < min then
        begin min := p[i]; k := i end;
    end;
  edit1.text := IntToStr(k);
end;
