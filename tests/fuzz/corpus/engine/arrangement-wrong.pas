begin
pole_cisel;
for i := 2 to 7 do
begin
if p[i] >= max then
begin max := p[i]; k := i end;
max := 0;
end;
edit1.text := IntToStr(k);
end;
end;
