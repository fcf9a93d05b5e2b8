Procedure minimum;
var i, min : integer;
      p : array [1..10] of integer;
begin
  pole_cisel;
  min := p[1];
  for i := 2 to n do
    begin
      if p[i] < min then
        min := p[i];
    end;
  edit1.text := IntToStr(min);
end;
