Procedure pozice_maxima;
var i, k, max : integer;
      p : array [1..10] of integer;
begin
  pole_cisel;
  max := p[1]; k := 1;
  for i := 2 to n do
    begin
      if p[i] > max then
        begin max := p[i]; k := i end;
    end;
  edit1.text := IntToStr(k);
end;
