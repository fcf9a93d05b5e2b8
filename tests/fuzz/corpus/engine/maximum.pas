Procedure maximum;
var i, max : integer;
      p : array [1..10] of integer;
begin
  pole_cisel;
  max := p[1];
  for i := 2 to n do
    begin
      if p[i] > max then
        max := p[i];
    end;
  edit1.text := IntToStr(max);
end;
