begin
  pole_cisel;
  if not (n > 3) or (p[n] mod 2 = 0) then k := (p[1] + p[2]) * -(n - 1) div 2 else begin k := 0; end;
  for i := n div 2 to n - 1 do begin
      k := k + p[i];
    end;
  edit1.text := IntToStr(k);
end;
