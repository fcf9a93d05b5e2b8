begin
pole_cisel;
max := p[1];
for i := 2 to 3 do
begin
if p[i] > max then
max := p[i];
end;
edit1.text := IntToStr(max);
end;
