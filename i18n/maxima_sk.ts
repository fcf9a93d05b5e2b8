<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="cs_CZ">
<context>
    <name>AlgorithmConstruction</name>
    <message>
        <source>Tvorba algoritmu</source>
        <extracomment>fixed: the demonstration&apos;s button, 105 px</extracomment>
        <translation>Tvorba algoritmu</translation>
    </message>
    <message>
        <source>Spustí ukázku tvorby algoritmu</source>
        <translation>Spustí ukážku tvorby algoritmu</translation>
    </message>
    <message>
        <source>Další krok tvorby algoritmu</source>
        <translation>Ďalší krok tvorby algoritmu</translation>
    </message>
</context>
<context>
    <name>AnimatedComputation</name>
    <message>
        <source>Animovaný výpočet</source>
        <extracomment>fixed: the demonstration&apos;s button, 105 px</extracomment>
        <translation>Animovaný výpočet</translation>
    </message>
    <message>
        <source>Spustí animovaný výpočet</source>
        <translation>Spustí animovaný výpočet</translation>
    </message>
    <message>
        <source>Další krok animovaného výpočtu</source>
        <translation>Ďalší krok animovaného výpočtu</translation>
    </message>
</context>
<context>
    <name>Arrangement</name>
    <message>
        <source>program je prázdný</source>
        <translation>program je prázdny</translation>
    </message>
    <message>
        <source>program musí začít slovem begin</source>
        <translation>program musí začať slovom begin</translation>
    </message>
    <message>
        <source>end bez begin</source>
        <translation>end bez begin</translation>
    </message>
    <message>
        <source>za posledním end už nic být nemá</source>
        <translation>za posledným end už nemá byť nič</translation>
    </message>
    <message>
        <source>begin bez end</source>
        <translation>begin bez end</translation>
    </message>
    <message>
        <source>za do chybí příkaz cyklu</source>
        <translation>za do chýba príkaz cyklu</translation>
    </message>
    <message>
        <source>za then chybí příkaz</source>
        <translation>za then chýba príkaz</translation>
    </message>
    <message>
        <source>program nic nevypíše</source>
        <translation>program nič nevypíše</translation>
    </message>
    <message>
        <source>pole p se čte dřív, než do něj načteme čísla</source>
        <translation>pole p sa číta skôr, než doň načítame čísla</translation>
    </message>
    <message>
        <source>p[%1] není v poli: čísel je %2</source>
        <translation>p[%1] nie je v poli: čísel je %2</translation>
    </message>
    <message>
        <source>proměnná %1 se čte dřív, než do ní něco uložíme</source>
        <translation>premenná %1 sa číta skôr, než do nej niečo uložíme</translation>
    </message>
    <message>
        <source>tomuto řádku program nerozumí</source>
        <translation>tomuto riadku program nerozumie</translation>
    </message>
    <message>
        <source>výpis stojí uvnitř if na řádku %1 a podmínka ani jednou neplatila, proto program nic nevypíše</source>
        <translation>výpis stojí vnútri if na riadku %1 a podmienka ani raz neplatila, preto program nič nevypíše</translation>
    </message>
    <message>
        <source>výpis stojí uvnitř cyklu na řádku %1, který ani jednou neproběhl, proto program nic nevypíše</source>
        <translation>výpis stojí vnútri cyklu na riadku %1, ktorý ani raz neprebehol, preto program nič nevypíše</translation>
    </message>
</context>
<context>
    <name>BlockNotes</name>
    <message>
        <source>Spojka se používá pro označení pokračování vývojového diagramu v místě, které přímo geometricky nenavazuje na předchozí část. Spojky stejného čísla nahrazují propojovací čáru. Jejich úkolem je zpřehlednit vývojový diagram.</source>
        <translation>Spojka sa používa na označenie pokračovania vývojového diagramu v mieste, ktoré priamo geometricky nenadväzuje na predchádzajúcu časť. Spojky rovnakého čísla nahrádzajú spojovaciu čiaru. Ich úlohou je sprehľadniť vývojový diagram.</translation>
    </message>
    <message>
        <source>Příkaz přiřazení je určen k nastavení hodnot proměnných na nějakou definovanou hodnotu danou konstantou, vztahem nebo funkcí.</source>
        <translation>Príkaz priradenia slúži na nastavenie hodnôt premenných na nejakú definovanú hodnotu danú konštantou, vzťahom alebo funkciou.</translation>
    </message>
    <message>
        <source>Každý program musí mít svůj začátek a musí byt jednoznačně ukončen</source>
        <translation>Každý program musí mať svoj začiatok a musí byť jednoznačne ukončený</translation>
    </message>
    <message>
        <source>Začátek programu</source>
        <translation>Začiatok programu</translation>
    </message>
    <message>
        <source>Program může využívat již vytvořených logických celků (podprogramu)</source>
        <translation>Program môže využívať už vytvorené logické celky (podprogramy)</translation>
    </message>
    <message>
        <source>Program zde vygeneruje náhodná čísla, kterými postupně naplní jednotlivé pozice pole p[i]</source>
        <translation>Program tu vygeneruje náhodné čísla, ktorými postupne naplní jednotlivé pozície poľa p[i]</translation>
    </message>
    <message>
        <source>Do proměnné &quot;max&quot; se přiřadí hodnota čísla z první pozice pole p[1]</source>
        <translation>Do premennej &quot;max&quot; sa priradí hodnota čísla z prvej pozície poľa p[1]</translation>
    </message>
    <message>
        <source>Program pokračuje v druhém sloupci</source>
        <translation>Program pokračuje v druhom stĺpci</translation>
    </message>
    <message>
        <source>Pokračování programu z prvního sloupce</source>
        <translation>Pokračovanie programu z prvého stĺpca</translation>
    </message>
    <message>
        <source>Příkaz cyklu (s pevným počtem opakování) se používá v případě, že nějakou část programu je vhodné několikanásobně opakovat a počet opakování je dopředu znám. Aktuální stav cyklu určuje tzv. řídicí proměnná cyklu.</source>
        <translation>Príkaz cyklu (s pevným počtom opakovaní) sa používa v prípade, že nejakú časť programu je vhodné viackrát opakovať a počet opakovaní je vopred známy. Aktuálny stav cyklu určuje tzv. riadiaca premenná cyklu.</translation>
    </message>
    <message>
        <source>začátek cyklu</source>
        <translation>začiatok cyklu</translation>
    </message>
    <message>
        <source>Příkaz větvení je určen pro případy, kdy je nutno provést různé příkazy v závislosti na výsledku testu splnění definované podmínky.</source>
        <translation>Príkaz vetvenia je určený pre prípady, keď treba vykonať rôzne príkazy v závislosti od výsledku testu splnenia definovanej podmienky.</translation>
    </message>
    <message>
        <source>příkaz větvení</source>
        <translation>príkaz vetvenia</translation>
    </message>
    <message>
        <source>příkaz přiřazení</source>
        <translation>príkaz priradenia</translation>
    </message>
    <message>
        <source>Konec cyklu. V podstatě nejde o skutečný příkaz. Označuje jen místo, z kterého se má program vrátit na odpovídající příkaz - začátek cyklu. Dosáhne-li zde hodnota řídicí proměnné cyklu koncové hodnoty, návrat se neuskuteční a program pokračuje za cyklem.</source>
        <translation>Koniec cyklu. V podstate nejde o skutočný príkaz. Označuje len miesto, z ktorého sa má program vrátiť na zodpovedajúci príkaz - začiatok cyklu. Ak tu hodnota riadiacej premennej cyklu dosiahne koncovú hodnotu, návrat sa neuskutoční a program pokračuje za cyklom.</translation>
    </message>
    <message>
        <source>konec cyklu</source>
        <translation>koniec cyklu</translation>
    </message>
    <message>
        <source>Příkaz výpisu (tisku) je používán pro prezentaci výsledků řešení úlohy počítačem na monitoru nebo jiném zobrazovacím zařízení (tiskárně)</source>
        <translation>Príkaz výpisu (tlače) sa používa na prezentáciu výsledkov riešenia úlohy počítačom na monitore alebo inom zobrazovacom zariadení (tlačiarni)</translation>
    </message>
    <message>
        <source>příkaz výpisu (tisku)</source>
        <translation>príkaz výpisu (tlače)</translation>
    </message>
    <message>
        <source>mez - konec programu</source>
        <translation>medza - koniec programu</translation>
    </message>
    <message>
        <source>Do proměnné &quot;min&quot; se přiřadí hodnota čísla z první pozice pole p[1]</source>
        <translation>Do premennej &quot;min&quot; sa priradí hodnota čísla z prvej pozície poľa p[1]</translation>
    </message>
    <message>
        <source>příkaz větvení: proti hledání maxima je porovnání obrácené (p[i] &lt; min), protože hledáme nejmenší číslo</source>
        <translation>príkaz vetvenia: oproti hľadaniu maxima je porovnanie obrátené (p[i] &lt; min), pretože hľadáme najmenšie číslo</translation>
    </message>
    <message>
        <source>příkaz přiřazení: menší číslo se stane novým minimem (min := p[i])</source>
        <translation>príkaz priradenia: menšie číslo sa stane novým minimom (min := p[i])</translation>
    </message>
    <message>
        <source>příkaz výpisu (tisku): vypíše se nalezené minimum min</source>
        <translation>príkaz výpisu (tlače): vypíše sa nájdené minimum min</translation>
    </message>
    <message>
        <source>Do proměnné &quot;max&quot; se přiřadí hodnota čísla z první pozice pole p[1] a do proměnné &quot;k&quot; jeho pozice 1: dokud jsme neporovnali jiná čísla, je největší to první</source>
        <translation>Do premennej &quot;max&quot; sa priradí hodnota čísla z prvej pozície poľa p[1] a do premennej &quot;k&quot; jeho pozícia 1: kým sme neporovnali iné čísla, najväčšie je to prvé</translation>
    </message>
    <message>
        <source>příkaz větvení: porovnání zůstává ostré (p[i] &gt; max), takže číslo rovné dosavadnímu maximu k nezmění; ze stejných největších čísel program najde pozici prvního</source>
        <translation>príkaz vetvenia: porovnanie zostáva ostré (p[i] &gt; max), takže číslo rovné doterajšiemu maximu k nezmení; z rovnakých najväčších čísel program nájde pozíciu prvého</translation>
    </message>
    <message>
        <source>příkaz přiřazení: s novým maximem se do k uloží i jeho pozice (max := p[i]; k := i)</source>
        <translation>príkaz priradenia: s novým maximom sa do k uloží aj jeho pozícia (max := p[i]; k := i)</translation>
    </message>
    <message>
        <source>příkaz výpisu (tisku): vypíše se pozice k, ne hodnota max</source>
        <translation>príkaz výpisu (tlače): vypíše sa pozícia k, nie hodnota max</translation>
    </message>
    <message>
        <source>Do proměnné &quot;min&quot; se přiřadí hodnota čísla z první pozice pole p[1] a do proměnné &quot;k&quot; jeho pozice 1: dokud jsme neporovnali jiná čísla, je nejmenší to první</source>
        <translation>Do premennej &quot;min&quot; sa priradí hodnota čísla z prvej pozície poľa p[1] a do premennej &quot;k&quot; jeho pozícia 1: kým sme neporovnali iné čísla, najmenšie je to prvé</translation>
    </message>
    <message>
        <source>příkaz větvení: porovnání je obrácené (p[i] &lt; min), protože hledáme nejmenší číslo, a zůstává ostré, takže číslo rovné dosavadnímu minimu k nezmění; ze stejných nejmenších čísel program najde pozici prvního</source>
        <translation>príkaz vetvenia: porovnanie je obrátené (p[i] &lt; min), pretože hľadáme najmenšie číslo, a zostáva ostré, takže číslo rovné doterajšiemu minimu k nezmení; z rovnakých najmenších čísel program nájde pozíciu prvého</translation>
    </message>
    <message>
        <source>příkaz přiřazení: s novým minimem se do k uloží i jeho pozice (min := p[i]; k := i)</source>
        <translation>príkaz priradenia: s novým minimom sa do k uloží aj jeho pozícia (min := p[i]; k := i)</translation>
    </message>
    <message>
        <source>příkaz výpisu (tisku): vypíše se pozice k, ne hodnota min</source>
        <translation>príkaz výpisu (tlače): vypíše sa pozícia k, nie hodnota min</translation>
    </message>
    <message>
        <source>blok%1,%2  %3</source>
        <extracomment>a note on a block: %1 its column, %2 its row, %3 the note</extracomment>
        <translation>blok%1,%2  %3</translation>
    </message>
    <message>
        <source>POZNÁMKY:</source>
        <translation>POZNÁMKY:</translation>
    </message>
</context>
<context>
    <name>ChangePanel</name>
    <message>
        <source>Změnit program</source>
        <extracomment>fixed: 123 px, bold</extracomment>
        <translation>Zmeniť program</translation>
    </message>
    <message>
        <source>Vyberte jinou možnost, nebo klepněte na řádek programu.</source>
        <translation>Vyberte inú možnosť alebo kliknite na riadok programu.</translation>
    </message>
    <message>
        <source>Porovnat se správným</source>
        <extracomment>fixed: 121 px</extracomment>
        <translation>Porovnať so správnym</translation>
    </message>
    <message>
        <source>Správný program</source>
        <extracomment>fixed: 121 px</extracomment>
        <translation>Správny program</translation>
    </message>
    <message>
        <source>změněno</source>
        <translation>zmenené</translation>
    </message>
    <message>
        <source>Vyberte jinou možnost.</source>
        <translation>Vyberte inú možnosť.</translation>
    </message>
</context>
<context>
    <name>ChartFillPanel</name>
    <message>
        <source>Doplň diagram</source>
        <extracomment>fixed: 123 px, bold</extracomment>
        <translation>Doplň diagram</translation>
    </message>
    <message>
        <source>Doplňte prázdné bloky diagramu. Některé texty do diagramu nepatří.</source>
        <translation>Doplňte prázdne bloky diagramu. Niektoré texty do diagramu nepatria.</translation>
    </message>
    <message>
        <source>Blok %1</source>
        <translation>Blok %1</translation>
    </message>
    <message>
        <source>(prázdný)</source>
        <translation>(prázdny)</translation>
    </message>
    <message>
        <source>Zkontrolovat</source>
        <extracomment>fixed: 121 px</extracomment>
        <translation>Skontrolovať</translation>
    </message>
</context>
<context>
    <name>ChartPuzzle</name>
    <message>
        <source>Blok %1 je prázdný.</source>
        <translation>Blok %1 je prázdny.</translation>
    </message>
    <message>
        <source>Text „%1“ do bloku %2 nepatří.</source>
        <translation>Text „%1“ do bloku %2 nepatrí.</translation>
    </message>
    <message>
        <source>Správně! Pokusů: %1.</source>
        <translation>Správne! Pokusov: %1.</translation>
    </message>
    <message>
        <source>Diagram počítá jinak než správný:</source>
        <translation>Diagram počíta inak ako správny:</translation>
    </message>
</context>
<context>
    <name>ClassOverview</name>
    <message numerus="yes">
        <source>%n pokusů</source>
        <translation>
            <numerusform>%n pokus</numerusform>
            <numerusform>%n pokusy</numerusform>
            <numerusform>%n pokusov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nápověd</source>
        <translation>
            <numerusform>%n nápoveda</numerusform>
            <numerusform>%n nápovedy</numerusform>
            <numerusform>%n nápovied</numerusform>
        </translation>
    </message>
    <message>
        <source>Nečitelný soubor „%1“: %2.</source>
        <translation>Nečitateľný súbor „%1“: %2.</translation>
    </message>
    <message>
        <source>Složku „%1“ nelze přečíst: %2.</source>
        <translation>Priečinok „%1“ nemožno prečítať: %2.</translation>
    </message>
    <message>
        <source>složka neexistuje</source>
        <translation>priečinok neexistuje</translation>
    </message>
    <message>
        <source>není to složka</source>
        <translation>nie je to priečinok</translation>
    </message>
    <message>
        <source>chybí právo ke čtení</source>
        <translation>chýba právo na čítanie</translation>
    </message>
    <message numerus="yes">
        <source>%1: nalezena na %2. pokus (%n nápověd)</source>
        <extracomment>%1 the fault&apos;s name (&quot;neostré porovnání&quot;), %2 the attempt that found it</extracomment>
        <translation>
            <numerusform>%1: nájdená na %2. pokus (%n nápoveda)</numerusform>
            <numerusform>%1: nájdená na %2. pokus (%n nápovedy)</numerusform>
            <numerusform>%1: nájdená na %2. pokus (%n nápovied)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: nalezena na %2. pokus</source>
        <extracomment>%1 the fault&apos;s name (&quot;neostré porovnání&quot;), %2 the attempt that found it</extracomment>
        <translation>%1: nájdená na %2. pokus</translation>
    </message>
    <message>
        <source>%1: nenalezena (%2)</source>
        <extracomment>%1 the fault&apos;s name (&quot;neostré porovnání&quot;), %2 the attempts (&quot;3 pokusy&quot;)</extracomment>
        <translation>%1: nenájdená (%2)</translation>
    </message>
    <message>
        <source>diagram: doplněn (%1)</source>
        <translation>diagram: doplnený (%1)</translation>
    </message>
    <message>
        <source>diagram: nedoplněn (%1)</source>
        <translation>diagram: nedoplnený (%1)</translation>
    </message>
    <message>
        <source>program: složen (%1)</source>
        <translation>program: zostavený (%1)</translation>
    </message>
    <message>
        <source>program: nesložen (%1)</source>
        <translation>program: nezostavený (%1)</translation>
    </message>
    <message>
        <source>Lekce</source>
        <translation>Lekcia</translation>
    </message>
    <message>
        <source>Žák</source>
        <translation>Žiak</translation>
    </message>
    <message>
        <source>Správně</source>
        <translation>Správne</translation>
    </message>
    <message>
        <source>Odpovězeno</source>
        <translation>Odpovedané</translation>
    </message>
    <message>
        <source>Ukázáno bez odpovědi</source>
        <translation>Ukázané bez odpovede</translation>
    </message>
    <message>
        <source>Chyby nalezené</source>
        <translation>Nájdené chyby</translation>
    </message>
    <message>
        <source>Chyby hledané</source>
        <translation>Hľadané chyby</translation>
    </message>
    <message>
        <source>Hledání chyb</source>
        <translation>Hľadanie chýb</translation>
    </message>
    <message>
        <source>Sestavení</source>
        <translation>Zostavenie</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Soubor</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>neostré porovnání</source>
        <translation>neostré porovnanie</translation>
    </message>
    <message>
        <source>začátek nulou</source>
        <translation>začiatok nulou</translation>
    </message>
    <message>
        <source>cyklus do n - 1</source>
        <translation>cyklus do n - 1</translation>
    </message>
    <message>
        <source>pozice místo čísla</source>
        <translation>pozícia namiesto čísla</translation>
    </message>
    <message>
        <source>první číslo znovu v cyklu</source>
        <translation>prvé číslo znova v cykle</translation>
    </message>
    <message>
        <source>Sezení</source>
        <translation>Sedenia</translation>
    </message>
</context>
<context>
    <name>ClassResultsWindow</name>
    <message numerus="yes">
        <source>%n žáků</source>
        <translation>
            <numerusform>%n žiak</numerusform>
            <numerusform>%n žiaci</numerusform>
            <numerusform>%n žiakov</numerusform>
        </translation>
    </message>
    <message>
        <source>(bez jména)</source>
        <translation>(bez mena)</translation>
    </message>
    <message>
        <source>%1 / %2, ukázáno %3</source>
        <translation>%1 / %2, ukázané %3</translation>
    </message>
    <message>
        <source>%1× %2 (správná)</source>
        <translation>%1× %2 (správna)</translation>
    </message>
    <message>
        <source>Lekce „%1“ (verze %2)</source>
        <translation>Lekcia „%1“ (verzia %2)</translation>
    </message>
    <message>
        <source>Lekce „%1“</source>
        <translation>Lekcia „%1“</translation>
    </message>
    <message>
        <source>Žák</source>
        <translation>Žiak</translation>
    </message>
    <message>
        <source>Správně / odpovězeno</source>
        <translation>Správne / odpovedané</translation>
    </message>
    <message>
        <source>Hledání chyb</source>
        <translation>Hľadanie chýb</translation>
    </message>
    <message>
        <source>Sestavení</source>
        <translation>Zostavenie</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Výsledky třídy</source>
        <translation>Výsledky triedy</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Dátum: %1</translation>
    </message>
    <message>
        <source>Otázka</source>
        <translation>Otázka</translation>
    </message>
    <message>
        <source>Nejčastější špatná odpověď</source>
        <translation>Najčastejšia nesprávna odpoveď</translation>
    </message>
    <message>
        <source>Chyba v úvaze</source>
        <translation>Chyba v úvahe</translation>
    </message>
    <message>
        <source>nikdo neodpověděl špatně</source>
        <translation>nikto neodpovedal nesprávne</translation>
    </message>
    <message>
        <source>Nečitelné soubory: %1 (jejich jména jsou v okně Výsledky třídy).</source>
        <translation>Nečitateľné súbory: %1 (ich mená sú v okne Výsledky triedy).</translation>
    </message>
    <message>
        <source>Nejčastější špatné odpovědi</source>
        <translation>Najčastejšie nesprávne odpovede</translation>
    </message>
    <message>
        <source>Žáci, kteří se na stránku nevešli: %1 (všechny žáky má CSV).</source>
        <translation>Žiaci, ktorí sa na stránku nezmestili: %1 (všetkých žiakov má CSV).</translation>
    </message>
    <message>
        <source>Otázky, které se na stránku nevešly: %1 (všechny ukazuje okno Výsledky třídy).</source>
        <translation>Otázky, ktoré sa na stránku nezmestili: %1 (všetky ukazuje okno Výsledky triedy).</translation>
    </message>
    <message>
        <source>Složka s výsledky třídy</source>
        <translation>Priečinok s výsledkami triedy</translation>
    </message>
    <message>
        <source>Uložit CSV</source>
        <translation>Uložiť CSV</translation>
    </message>
    <message>
        <source>Tabulka CSV (*.csv)</source>
        <translation>Tabuľka CSV (*.csv)</translation>
    </message>
    <message>
        <source>Uložit PDF</source>
        <translation>Uložiť PDF</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Složka:</source>
        <translation>Priečinok:</translation>
    </message>
    <message>
        <source>Jiná složka…</source>
        <translation>Iný priečinok…</translation>
    </message>
    <message>
        <source>Nečitelné soubory</source>
        <translation>Nečitateľné súbory</translation>
    </message>
    <message>
        <source>Uložit CSV…</source>
        <translation>Uložiť CSV…</translation>
    </message>
    <message>
        <source>Uložit PDF…</source>
        <translation>Uložiť PDF…</translation>
    </message>
    <message>
        <source>žádná</source>
        <translation>žiadny</translation>
    </message>
    <message>
        <source>Soubor</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Žáci: %1</source>
        <translation>Žiaci: %1</translation>
    </message>
    <message>
        <source>Otázky</source>
        <translation>Otázky</translation>
    </message>
    <message>
        <source>Správná odpověď</source>
        <translation>Správna odpoveď</translation>
    </message>
    <message>
        <source>Odpovědi</source>
        <translation>Odpovede</translation>
    </message>
    <message>
        <source>Ukázáno</source>
        <translation>Ukázané</translation>
    </message>
    <message>
        <source>Otázky: %1</source>
        <translation>Otázky: %1</translation>
    </message>
    <message>
        <source>Vyberte složku, do které žáci ukládají výsledky.</source>
        <translation>Vyberte priečinok, do ktorého žiaci ukladajú výsledky.</translation>
    </message>
    <message>
        <source>Čtu složku…</source>
        <translation>Čítam priečinok…</translation>
    </message>
    <message>
        <source>Ve složce zatím nejsou výsledky žádného žáka.</source>
        <translation>V priečinku zatiaľ nie sú výsledky žiadneho žiaka.</translation>
    </message>
    <message>
        <source>Výsledky: %1.</source>
        <translation>Výsledky: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Ve složce jsou výsledky %n různých lekcí; každá má své tabulky.</source>
        <translation>
            <numerusform>V priečinku sú výsledky %n lekcie; každá má svoje tabuľky.</numerusform>
            <numerusform>V priečinku sú výsledky %n rôznych lekcií; každá má svoje tabuľky.</numerusform>
            <numerusform>V priečinku sú výsledky %n rôznych lekcií; každá má svoje tabuľky.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Přečteno bylo jen %n souborů, dalších %1 ne.</source>
        <translation>
            <numerusform>Prečítaný bol len %n súbor, ďalších %1 nie.</numerusform>
            <numerusform>Prečítané boli len %n súbory, ďalších %1 nie.</numerusform>
            <numerusform>Prečítaných bolo len %n súborov, ďalších %1 nie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tabulka uložena do „%1“.</source>
        <translation>Tabuľka uložená do „%1“.</translation>
    </message>
    <message>
        <source>PDF se nepodařilo vytvořit.</source>
        <translation>PDF sa nepodarilo vytvoriť.</translation>
    </message>
    <message>
        <source>Přehled uložen do „%1“.</source>
        <translation>Prehľad uložený do „%1“.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n sezení)</source>
        <extracomment>%1 the pupil&apos;s name; the sessions they started under it</extracomment>
        <translation>
            <numerusform>%1 (%n sedenie)</numerusform>
            <numerusform>%1 (%n sedenia)</numerusform>
            <numerusform>%1 (%n sedení)</numerusform>
        </translation>
    </message>
    <message>
        <source>Sezení</source>
        <translation>Sedenia</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>Otevřít lekci</source>
        <translation>Otvoriť lekciu</translation>
    </message>
    <message>
        <source>Uložit lekci</source>
        <translation>Uložiť lekciu</translation>
    </message>
    <message>
        <source>Neznámá přípona; umím .png, .pdf, .gif a .html.</source>
        <translation>Neznáma prípona; viem .png, .pdf, .gif a .html.</translation>
    </message>
    <message>
        <source>Podklady z výpočtu tu nelze vytvořit.</source>
        <translation>Podklady z výpočtu tu nemožno vytvoriť.</translation>
    </message>
    <message>
        <source>Uložit podklady</source>
        <translation>Uložiť podklady</translation>
    </message>
    <message>
        <source>Čísla lekce chybu neprozradí: program s chybou na nich vypíše správný výsledek. Najde se na číslech z tlačítka „Zkusit na číslech…“.</source>
        <translation>Čísla lekcie chybu neprezradia: program s chybou na nich vypíše správny výsledok. Nájde sa na číslach z tlačidla „Skúsiť na číslach…“.</translation>
    </message>
    <message>
        <source>Spusťte „Animovaný výpočet“ a před každým rozhodnutím odpovězte na otázku.</source>
        <translation>Spustite „Animovaný výpočet“ a pred každým rozhodnutím odpovedzte na otázku.</translation>
    </message>
    <message>
        <source>Spusťte některou ukázku tlačítkem vpravo dole.</source>
        <translation>Spustite niektorú ukážku tlačidlom vpravo dole.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>lekce</source>
        <extracomment>The name the help gives the lesson file named on its own.</extracomment>
        <translation>lekcia</translation>
    </message>
    <message>
        <source>Lekce připravená učitelem (soubor .lekce).</source>
        <translation>Lekcia pripravená učiteľom (súbor .lekce).</translation>
    </message>
    <message>
        <source>[SOUBOR.lekce]</source>
        <translation>[SÚBOR.lekce]</translation>
    </message>
    <message>
        <source>Algoritmus hledání maxima: výukový program o tom, jak najít největší z čísel.</source>
        <translation>Algoritmus hľadania maxima: výukový program o tom, ako nájsť najväčšie z čísel.</translation>
    </message>
    <message>
        <source>seznam</source>
        <extracomment>The option&apos;s value in the help: --values &lt;seznam&gt;</extracomment>
        <translation>zoznam</translation>
    </message>
    <message>
        <source>Vlastní čísla pro animovaný výpočet: %1 až %2 celých čísel od 0 do %3 oddělených čárkou, např. 5,3,9.</source>
        <translation>Vlastné čísla pre animovaný výpočet: %1 až %2 celých čísel od 0 do %3 oddelených čiarkou, napr. 5,3,9.</translation>
    </message>
    <message>
        <source>Semínko generátoru náhodných čísel: stejné semínko, stejná čísla.</source>
        <translation>Semienko generátora náhodných čísel: rovnaké semienko, rovnaké čísla.</translation>
    </message>
    <message>
        <source>Počet čísel (%1 až %2) pro výpočet na náhodných číslech.</source>
        <translation>Počet čísel (%1 až %2) pre výpočet na náhodných číslach.</translation>
    </message>
    <message>
        <source>Bez okna uloží soubor a skončí; přípona určí druh: .png obrázek okna, .pdf podklady (stránka na každý krok výpočtu), .gif animace výpočtu, .html webová stránka ke krokování výpočtu.</source>
        <translation>Bez okna uloží súbor a skončí; prípona určí druh: .png obrázok okna, .pdf podklady (stránka na každý krok výpočtu), .gif animácia výpočtu, .html webová stránka na krokovanie výpočtu.</translation>
    </message>
    <message>
        <source>soubor</source>
        <extracomment>The option&apos;s value in the help: --export &lt;soubor&gt;</extracomment>
        <translation>súbor</translation>
    </message>
    <message>
        <source>Krok výpočtu, po kterém export do .png zachytí okno (výchozí: konec výpočtu).</source>
        <translation>Krok výpočtu, po ktorom export do .png zachytí okno (predvolene: koniec výpočtu).</translation>
    </message>
    <message>
        <source>Zvětšení okna v procentech (%1 až %2), pro projektor; platí i pro export do .png a .gif.</source>
        <translation>Zväčšenie okna v percentách (%1 až %2), pre projektor; platí aj pre export do .png a .gif.</translation>
    </message>
    <message>
        <source>procenta</source>
        <extracomment>The option&apos;s value in the help: --zoom &lt;procenta&gt;</extracomment>
        <translation>percentá</translation>
    </message>
    <message>
        <source>Předpovídání: před každým rozhodnutím výpočtu otázka pro třídu; s --export do .pdf pracovní list.</source>
        <translation>Predpovedanie: pred každým rozhodnutím výpočtu otázka pre triedu; s --export do .pdf pracovný list.</translation>
    </message>
    <message>
        <source>Úloha: max (největší číslo, výchozí), min (nejmenší číslo), index (pozice největšího čísla), min-index (pozice nejmenšího čísla).</source>
        <translation>Úloha: max (najväčšie číslo, predvolená), min (najmenšie číslo), index (pozícia najväčšieho čísla), min-index (pozícia najmenšieho čísla).</translation>
    </message>
    <message>
        <source>úloha</source>
        <extracomment>The option&apos;s value in the help: --task &lt;úloha&gt;</extracomment>
        <translation>úloha</translation>
    </message>
    <message>
        <source>Změnit program: žáci mění místa programu (porovnání, první hodnotu, cyklus …) a zkoušejí, co změna udělá.</source>
        <translation>Zmeniť program: žiaci menia miesta programu (porovnanie, prvú hodnotu, cyklus …) a skúšajú, čo zmena urobí.</translation>
    </message>
    <message>
        <source>Najdi chybu: program s jednou chybou z katalogu (%1), kterou třída hledá; random nebo bez jména vybere chybu program sám.</source>
        <extracomment>%1: the catalogue&apos;s faults, &quot;compare-ge, start-zero, …&quot;</extracomment>
        <translation>Nájdi chybu: program s jednou chybou z katalógu (%1), ktorú trieda hľadá; random alebo bez názvu vyberie chybu program sám.</translation>
    </message>
    <message>
        <source>chyba</source>
        <extracomment>The option&apos;s value in the help: --fault &lt;chyba&gt;</extracomment>
        <translation>chyba</translation>
    </message>
    <message>
        <source>Žáci skládají algoritmus: %1 (Slož program) zamíchané řádky programu, mezi nimiž jsou rušivé řádky, do správného pořadí; %2 (Doplň diagram) texty do prázdných bloků diagramu.</source>
        <extracomment>%1 and %2: the option&apos;s values, &quot;program&quot; and &quot;chart&quot;</extracomment>
        <translation>Žiaci skladajú algoritmus: %1 (Zostav program) pomiešané riadky programu, medzi ktorými sú rušivé riadky, do správneho poradia; %2 (Doplň diagram) texty do prázdnych blokov diagramu.</translation>
    </message>
    <message>
        <source>režim</source>
        <extracomment>The option&apos;s value in the help: --construct &lt;režim&gt;</extracomment>
        <translation>režim</translation>
    </message>
    <message>
        <source>Komentář ke krokům: v poznámkách věta o tom, co právě provedený krok výpočtu udělal.</source>
        <translation>Komentár ku krokom: v poznámkach veta o tom, čo práve vykonaný krok výpočtu urobil.</translation>
    </message>
    <message>
        <source>Jazyk programu: %1. Bez této volby platí jazyk lekce nebo výchozí nastavení školy, jinak jazyk systému.</source>
        <extracomment>%1: the languages&apos; keys, &quot;cs, sk nebo en&quot;</extracomment>
        <translation>Jazyk programu: %1. Bez tejto voľby platí jazyk lekcie alebo predvolené nastavenia školy, inak jazyk systému.</translation>
    </message>
    <message>
        <source>jazyk</source>
        <extracomment>The option&apos;s value in the help: --lang &lt;jazyk&gt;</extracomment>
        <translation>jazyk</translation>
    </message>
    <message>
        <source>Nečekaný argument „%1“.</source>
        <translation>Neočakávaný argument „%1“.</translation>
    </message>
    <message>
        <source>--seed: „%1“ není celé číslo od 0 do %2.</source>
        <translation>--seed: „%1“ nie je celé číslo od 0 do %2.</translation>
    </message>
    <message>
        <source>--n: „%1“ není celé číslo od %2 do %3.</source>
        <translation>--n: „%1“ nie je celé číslo od %2 do %3.</translation>
    </message>
    <message>
        <source>--n %1 nesouhlasí s počtem čísel v --values (%2).</source>
        <translation>--n %1 nesúhlasí s počtom čísel v --values (%2).</translation>
    </message>
    <message>
        <source>--step: „%1“ není nezáporné celé číslo.</source>
        <translation>--step: „%1“ nie je nezáporné celé číslo.</translation>
    </message>
    <message>
        <source>--zoom: „%1“ není celé číslo od %2 do %3 (procent).</source>
        <translation>--zoom: „%1“ nie je celé číslo od %2 do %3 (percent).</translation>
    </message>
    <message>
        <source>--task: „%1“ není úloha; platí %2.</source>
        <extracomment>%2: the tasks&apos; keys, &quot;max, min, index nebo min-index&quot;</extracomment>
        <translation>--task: „%1“ nie je úloha; platí %2.</translation>
    </message>
    <message>
        <source>--fault: „%1“ není chyba z katalogu; platí %2 nebo %3.</source>
        <extracomment>%2: the catalogue&apos;s faults, &quot;compare-ge, start-zero, …&quot;; %3: &quot;random&quot;</extracomment>
        <translation>--fault: „%1“ nie je chyba z katalógu; platí %2 alebo %3.</translation>
    </message>
    <message>
        <source>--construct: „%1“ není režim skládání; platí %2 nebo %3.</source>
        <translation>--construct: „%1“ nie je režim skladania; platí %2 alebo %3.</translation>
    </message>
    <message>
        <source>--lang: „%1“ není jazyk programu; platí %2.</source>
        <extracomment>%2: the languages&apos; keys, &quot;cs, sk nebo en&quot;</extracomment>
        <translation>--lang: „%1“ nie je jazyk programu; platí %2.</translation>
    </message>
    <message>
        <source>--export: chybí jméno souboru.</source>
        <translation>--export: chýba názov súboru.</translation>
    </message>
    <message>
        <source>--step platí jen s --export.</source>
        <translation>--step platí len s --export.</translation>
    </message>
</context>
<context>
    <name>CreditTicker</name>
    <message>
        <source>Hledání maxima, 2026</source>
        <extracomment>fixed: 20 characters at most, one per 8 px at the window&apos;s bottom right</extracomment>
        <translation>Hľadanie maxima 2026</translation>
    </message>
</context>
<context>
    <name>Exercises</name>
    <message>
        <source>%1 změněno na %2</source>
        <translation>%1 zmenené na %2</translation>
    </message>
    <message>
        <source>Řádek %1 je v pořádku. (%2)</source>
        <translation>Riadok %1 je v poriadku. (%2)</translation>
    </message>
    <message>
        <source>Správně! %1.</source>
        <translation>Správne! %1.</translation>
    </message>
    <message>
        <source>přesunuto na %1. místo</source>
        <translation>presunuté na %1. miesto</translation>
    </message>
    <message>
        <source>odloženo: %1</source>
        <translation>odložené: %1</translation>
    </message>
    <message>
        <source>vráceno na %1. místo</source>
        <translation>vrátené na %1. miesto</translation>
    </message>
    <message>
        <source>Nápověda: %1. řádek není na svém místě.</source>
        <translation>Nápoveda: %1. riadok nie je na svojom mieste.</translation>
    </message>
    <message>
        <source>Nápověda: všechny řádky jsou na svém místě.</source>
        <translation>Nápoveda: všetky riadky sú na svojom mieste.</translation>
    </message>
    <message>
        <source>blok %1 prázdný</source>
        <translation>blok %1 prázdny</translation>
    </message>
    <message>
        <source>blok %1: %2</source>
        <translation>blok %1: %2</translation>
    </message>
    <message>
        <source>Najděte v programu chybu: vyzkoušejte ho na různých číslech („Zkusit na číslech…“), pak vyberte řádek a stiskněte „Tady je chyba“.</source>
        <translation>Nájdite v programe chybu: vyskúšajte ho na rôznych číslach („Skúsiť na číslach…“), potom vyberte riadok a stlačte „Tu je chyba“.</translation>
    </message>
    <message>
        <source>Seřaďte řádky programu a stiskněte „Zkontrolovat“.</source>
        <translation>Zoraďte riadky programu a stlačte „Skontrolovať“.</translation>
    </message>
    <message>
        <source>Doplňte prázdné bloky diagramu a stiskněte „Zkontrolovat“.</source>
        <translation>Doplňte prázdne bloky diagramu a stlačte „Skontrolovať“.</translation>
    </message>
    <message>
        <source>Změňte program v panelu a porovnejte ho se správným.</source>
        <translation>Zmeňte program v paneli a porovnajte ho so správnym.</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Neostré porovnání vezme i číslo rovné tomu, které už program má: ze stejných čísel pak najde pozici posledního místo prvního. Hodnotu to nezmění, pozici ano.</source>
        <translation>Neostré porovnanie vezme aj číslo rovné tomu, ktoré už program má: z rovnakých čísel potom nájde pozíciu posledného namiesto prvého. Hodnotu to nezmení, pozíciu áno.</translation>
    </message>
    <message>
        <source>Začít nulou místo prvního čísla: cyklus začíná až od p[2], takže p[1] program vůbec neporovná. Při hledání minima je navíc nula menší nebo rovna každému číslu od 0 do 99 a žádné ji nenahradí.</source>
        <translation>Začať nulou namiesto prvého čísla: cyklus začína až od p[2], takže p[1] program vôbec neporovná. Pri hľadaní minima je navyše nula menšia alebo rovná každému číslu od 0 do 99 a žiadne ju nenahradí.</translation>
    </message>
    <message>
        <source>Cyklus do n - 1 skončí o krok dřív: poslední číslo p[n] program vůbec neporovná.</source>
        <translation>Cyklus do n - 1 skončí o krok skôr: posledné číslo p[n] program vôbec neporovná.</translation>
    </message>
    <message>
        <source>Příkaz %1 := i uloží do %1 pozici místo čísla; další čísla se pak porovnávají s pozicí.</source>
        <extracomment>%1 the variable kept, max or min</extracomment>
        <translation>Príkaz %1 := i uloží do %1 pozíciu namiesto čísla; ďalšie čísla sa potom porovnávajú s pozíciou.</translation>
    </message>
    <message>
        <source>Příkaz %1 := p[1] na začátku cyklu v každém kroku zapomene, co program už našel: porovnává se pak jen s prvním číslem.</source>
        <extracomment>%1 the variable kept, max or min</extracomment>
        <translation>Príkaz %1 := p[1] na začiatku cyklu v každom kroku zabudne, čo program už našiel: porovnáva sa potom len s prvým číslom.</translation>
    </message>
    <message>
        <source>Chybu %1 v úloze „%2“ žádná čísla neprozradí: program i s ní vypíše správný výsledek. Ukážou ji úlohy %3.</source>
        <extracomment>%1 the fault&apos;s key, %2 the task&apos;s name, %3 the tasks&apos; names where it shows, &quot;„Pozice maxima“, „Pozice minima“&quot;</extracomment>
        <translation>Chybu %1 v úlohe „%2“ žiadne čísla neprezradia: program aj s ňou vypíše správny výsledok. Ukážu ju úlohy %3.</translation>
    </message>
    <message>
        <source>„%1“</source>
        <extracomment>a task&apos;s name in the language&apos;s quotation marks</extracomment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>FaultHunt</name>
    <message>
        <source>Nalezeno na %1. pokus</source>
        <translation>Nájdené na %1. pokus</translation>
    </message>
    <message>
        <source>Ukázáno bez hádání</source>
        <translation>Ukázané bez hádania</translation>
    </message>
    <message numerus="yes">
        <source>Ukázáno po %n pokusech</source>
        <translation>
            <numerusform>Ukázané po %n pokuse</numerusform>
            <numerusform>Ukázané po %n pokusoch</numerusform>
            <numerusform>Ukázané po %n pokusoch</numerusform>
        </translation>
    </message>
    <message>
        <source>Hledá se</source>
        <translation>Hľadá sa</translation>
    </message>
    <message>
        <source>Hledá se, pokusů: %1</source>
        <translation>Hľadá sa, pokusov: %1</translation>
    </message>
    <message>
        <source>Chyba je na řádku %1: %2</source>
        <translation>Chyba je na riadku %1: %2</translation>
    </message>
    <message>
        <source>Správně: %1</source>
        <translation>Správne: %1</translation>
    </message>
    <message>
        <source>Prozradí ji čísla „%1“ (%2): správný program vypíše %3, tento %4.</source>
        <translation>Prezradia ju čísla „%1“ (%2): správny program vypíše %3, tento %4.</translation>
    </message>
</context>
<context>
    <name>FaultPanel</name>
    <message>
        <source>Najdi chybu</source>
        <extracomment>fixed: 123 px, bold</extracomment>
        <translation>Nájdi chybu</translation>
    </message>
    <message>
        <source>V programu je jedna chyba. Spusťte ho na různých číslech, pak vyberte řádek s chybou.</source>
        <translation>V programe je jedna chyba. Spustite ho na rôznych číslach, potom vyberte riadok s chybou.</translation>
    </message>
    <message>
        <source>Řádky programu</source>
        <translation>Riadky programu</translation>
    </message>
    <message>
        <source>Tady je chyba</source>
        <extracomment>fixed: 121 px</extracomment>
        <translation>Tu je chyba</translation>
    </message>
    <message>
        <source>Ukázat chybu</source>
        <extracomment>fixed: 121 px</extracomment>
        <translation>Ukázať chybu</translation>
    </message>
    <message>
        <source>řádek %1: %2</source>
        <translation>riadok %1: %2</translation>
    </message>
    <message>
        <source>Zkusit na číslech…</source>
        <extracomment>fixed: 121 px; opens &quot;Porovnat se správným&quot; for the program with the fault</extracomment>
        <translation>Skúsiť na číslach…</translation>
    </message>
    <message>
        <source>Program s chybou a správný program na číslech, která chyby prozrazují</source>
        <translation>Program s chybou a správny program na číslach, ktoré chyby prezrádzajú</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Soubor %1 nelze zapsat: %2</source>
        <translation>Súbor %1 nemožno zapísať: %2</translation>
    </message>
    <message>
        <source>Obrázek okna se nepodařilo převést do PNG.</source>
        <translation>Obrázok okna sa nepodarilo previesť do PNG.</translation>
    </message>
</context>
<context>
    <name>Flowchart</name>
    <message>
        <source>vypiš %1.</source>
        <extracomment>fixed: 65 px, inside the output block; %1 is max, min, k, p[n] or i</extracomment>
        <translation>vypíš %1.</translation>
    </message>
    <message>
        <source>Načti
hodnoty</source>
        <extracomment>fixed: 65 px a line; the subroutine block&apos;s first two lines, over &quot;pole_cisel&quot;</extracomment>
        <translation>Načítaj
hodnoty</translation>
    </message>
    <message>
        <source> konec cyklu</source>
        <extracomment>fixed: 63 px with the leading blank, inside the hexagon; leave the blank out where it does not fit</extracomment>
        <translation>koniec cyklu</translation>
    </message>
    <message>
        <source>    začátek</source>
        <extracomment>fixed: 63 px with the leading blanks, inside the start oval; the blanks centre the word</extracomment>
        <translation>    začiatok</translation>
    </message>
    <message>
        <source>     konec</source>
        <extracomment>fixed: 63 px with the leading blanks, inside the end oval; the blanks centre the word</extracomment>
        <translation>     koniec</translation>
    </message>
    <message>
        <source>ano</source>
        <extracomment>fixed: the decision&apos;s exit downwards, 55 px up to the line of the other exit</extracomment>
        <translation>áno</translation>
    </message>
    <message>
        <source>ne</source>
        <extracomment>fixed: the decision&apos;s exit to the right, over its line, about 20 px</extracomment>
        <translation>nie</translation>
    </message>
    <message>
        <source>Načti
číslo</source>
        <extracomment>fixed: 65 px a line; the subroutine block&apos;s first two lines, over &quot;cti_cislo(x)&quot;</extracomment>
        <translation>Načítaj
číslo</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Příručka</source>
        <translation>Príručka</translation>
    </message>
    <message>
        <source>Příručka pro učitele</source>
        <translation>Príručka pre učiteľov</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>Krok %1</source>
        <translation>Krok %1</translation>
    </message>
    <message>
        <source>blok %1</source>
        <translation>blok %1</translation>
    </message>
    <message>
        <source>žádný blok</source>
        <translation>žiadny blok</translation>
    </message>
    <message>
        <source>řádek %1</source>
        <translation>riadok %1</translation>
    </message>
    <message>
        <source>žádný řádek</source>
        <translation>žiadny riadok</translation>
    </message>
    <message>
        <source>podmínka: %1</source>
        <translation>podmienka: %1</translation>
    </message>
    <message>
        <source>Odpověď: ______</source>
        <translation>Odpoveď: ______</translation>
    </message>
    <message>
        <source>Správná odpověď je %1</source>
        <translation>Správna odpoveď je %1</translation>
    </message>
    <message>
        <source>Otázka %1</source>
        <translation>Otázka %1</translation>
    </message>
    <message>
        <source>Hledání maxima</source>
        <translation>Hľadanie maxima</translation>
    </message>
    <message>
        <source>Hledání minima</source>
        <translation>Hľadanie minima</translation>
    </message>
    <message>
        <source>Hledání pozice maxima</source>
        <translation>Hľadanie pozície maxima</translation>
    </message>
    <message>
        <source>Hledání pozice minima</source>
        <translation>Hľadanie pozície minima</translation>
    </message>
    <message>
        <source>%1 · čísla %2</source>
        <translation>%1 · čísla %2</translation>
    </message>
    <message>
        <source>Řešení</source>
        <translation>Riešenie</translation>
    </message>
    <message>
        <source>Najdi chybu · řešení</source>
        <translation>Nájdi chybu · riešenie</translation>
    </message>
    <message>
        <source>Najdi chybu · řešení · %1</source>
        <translation>Nájdi chybu · riešenie · %1</translation>
    </message>
    <message>
        <source>V programu je jedna chyba. Běh %1 na číslech %2: program vypsal %3.</source>
        <translation>V programe je jedna chyba. Beh %1 na číslach %2: program vypísal %3.</translation>
    </message>
    <message>
        <source>Na kterém řádku je chyba? ______</source>
        <translation>Na ktorom riadku je chyba? ______</translation>
    </message>
    <message>
        <source>Najdi chybu · běh %1</source>
        <translation>Nájdi chybu · beh %1</translation>
    </message>
    <message>
        <source>%1 · n = %2</source>
        <translation>%1 · n = %2</translation>
    </message>
    <message>
        <source>Slož program · rozstříhej a slož</source>
        <translation>Zostav program · rozstrihaj a poskladaj</translation>
    </message>
    <message>
        <source>Řádky programu jsou zamíchané. Rozstříhej je podél čárkovaných čar a slož program, který najde, co úloha „%1“ hledá. Některé řádky do programu nepatří.</source>
        <translation>Riadky programu sú pomiešané. Rozstrihaj ich pozdĺž čiarkovaných čiar a poskladaj program, ktorý nájde, čo hľadá úloha „%1“. Niektoré riadky do programu nepatria.</translation>
    </message>
    <message>
        <source>Slož program · řešení</source>
        <translation>Zostav program · riešenie</translation>
    </message>
    <message>
        <source>Řádky, které do programu nepatří: %1.</source>
        <translation>Riadky, ktoré do programu nepatria: %1.</translation>
    </message>
    <message>
        <source>„%1“</source>
        <extracomment>A text of the chart quoted, in the language&apos;s quotation marks.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Doplň diagram · dopiš texty do prázdných bloků</source>
        <translation>Doplň diagram · dopíš texty do prázdnych blokov</translation>
    </message>
    <message>
        <source>Do každého očíslovaného prázdného bloku napiš jeden z textů vpravo tak, aby diagram našel, co úloha „%1“ hledá. Některé texty do diagramu nepatří.</source>
        <translation>Do každého očíslovaného prázdneho bloku napíš jeden z textov vpravo tak, aby diagram našiel, čo hľadá úloha „%1“. Niektoré texty do diagramu nepatria.</translation>
    </message>
    <message>
        <source>Texty:</source>
        <translation>Texty:</translation>
    </message>
    <message>
        <source>blok %1: ______</source>
        <translation>blok %1: ______</translation>
    </message>
    <message>
        <source>Doplň diagram · řešení</source>
        <translation>Doplň diagram · riešenie</translation>
    </message>
    <message>
        <source>Texty, které do diagramu nepatří: %1.</source>
        <translation>Texty, ktoré do diagramu nepatria: %1.</translation>
    </message>
    <message>
        <source>Jméno: ________ Třída: ____ Datum: ______</source>
        <translation>Meno: ________ Trieda: ____ Dátum: ______</translation>
    </message>
    <message>
        <source>strana %1 / %2</source>
        <translation>strana %1 / %2</translation>
    </message>
    <message>
        <source>PDF se nepodařilo vytvořit.</source>
        <translation>PDF sa nepodarilo vytvoriť.</translation>
    </message>
    <message>
        <source>GIF se nepodařilo vytvořit: %1</source>
        <translation>GIF sa nepodarilo vytvoriť: %1</translation>
    </message>
    <message>
        <source>GIF se nepodařilo vytvořit (%1).</source>
        <translation>GIF sa nepodarilo vytvoriť (%1).</translation>
    </message>
    <message>
        <source>GIF se nepodařilo dokončit: %1</source>
        <translation>GIF sa nepodarilo dokončiť: %1</translation>
    </message>
    <message>
        <source>Algoritmus hledání maxima</source>
        <translation>Algoritmus hľadania maxima</translation>
    </message>
    <message>
        <source>Algoritmus hledání maxima · %1</source>
        <translation>Algoritmus hľadania maxima · %1</translation>
    </message>
    <message>
        <source>--export: neznámá přípona (žádná); umím .png, .pdf, .gif a .html.</source>
        <translation>--export: neznáma prípona (žiadna); viem .png, .pdf, .gif a .html.</translation>
    </message>
    <message>
        <source>--export: neznámá přípona „.%1“; umím .png, .pdf, .gif a .html.</source>
        <translation>--export: neznáma prípona „.%1“; viem .png, .pdf, .gif a .html.</translation>
    </message>
</context>
<context>
    <name>ImageAccessible</name>
    <message>
        <source>zvýrazněno</source>
        <translation>zvýraznené</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>PageDown, šipka vpravo</source>
        <translation>PageDown, šípka doprava</translation>
    </message>
    <message>
        <source>další krok (jako „Krok dál“)</source>
        <translation>ďalší krok (ako tlačidlo „Ďalší krok“)</translation>
    </message>
    <message>
        <source>Další krok</source>
        <translation>Ďalší krok</translation>
    </message>
    <message>
        <source>PageUp, šipka vlevo</source>
        <translation>PageUp, šípka doľava</translation>
    </message>
    <message>
        <source>předchozí krok</source>
        <translation>predchádzajúci krok</translation>
    </message>
    <message>
        <source>Předchozí krok</source>
        <translation>Predchádzajúci krok</translation>
    </message>
    <message>
        <source>pozastavit / pokračovat</source>
        <translation>pozastaviť / pokračovať</translation>
    </message>
    <message>
        <source>Pozastavit</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Pokračovat</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>spustit právě běžící ukázku znovu</source>
        <translation>spustiť práve bežiacu ukážku znova</translation>
    </message>
    <message>
        <source>Spustit znovu</source>
        <translation>Spustiť znova</translation>
    </message>
    <message>
        <source>Tvorba algoritmu</source>
        <translation>Tvorba algoritmu</translation>
    </message>
    <message>
        <source>Program v Delphi</source>
        <translation>Program v Delphi</translation>
    </message>
    <message>
        <source>Animovaný výpočet</source>
        <translation>Animovaný výpočet</translation>
    </message>
    <message>
        <source>rychlá animace zapnout / vypnout</source>
        <translation>rýchle kroky zapnúť / vypnúť</translation>
    </message>
    <message>
        <source>Rychlá animace</source>
        <translation>Rýchle kroky</translation>
    </message>
    <message>
        <source>výrazné zvýraznění pro projektor zapnout / vypnout</source>
        <translation>výrazné zvýraznenie pre projektor zapnúť / vypnúť</translation>
    </message>
    <message>
        <source>Výrazné zvýraznění</source>
        <translation>Výrazné zvýraznenie</translation>
    </message>
    <message>
        <source>předpovídání: před každým rozhodnutím výpočtu otázka pro třídu</source>
        <translation>predpovedanie: pred každým rozhodnutím výpočtu otázka pre triedu</translation>
    </message>
    <message>
        <source>Předpovídání</source>
        <translation>Predpovedanie</translation>
    </message>
    <message>
        <source>komentář ke krokům: v poznámkách věta o tom, co krok výpočtu udělal</source>
        <translation>komentár ku krokom: v poznámkach veta o tom, čo krok výpočtu urobil</translation>
    </message>
    <message>
        <source>Komentář ke krokům</source>
        <translation>Komentár ku krokom</translation>
    </message>
    <message>
        <source>Úloha</source>
        <translation>Úloha</translation>
    </message>
    <message>
        <source>úloha: %1 (dokola)</source>
        <translation>úloha: %1 (dookola)</translation>
    </message>
    <message>
        <source>změnit program: porovnání, první hodnotu, cyklus, co se uloží a co se vypíše</source>
        <translation>zmeniť program: porovnanie, prvú hodnotu, cyklus, čo sa uloží a čo sa vypíše</translation>
    </message>
    <message>
        <source>Změnit program</source>
        <translation>Zmeniť program</translation>
    </message>
    <message>
        <source>najdi chybu: program s jednou schovanou chybou</source>
        <translation>nájdi chybu: program s jednou skrytou chybou</translation>
    </message>
    <message>
        <source>Najdi chybu</source>
        <translation>Nájdi chybu</translation>
    </message>
    <message>
        <source>slož program: seřadit zamíchané řádky programu a zkontrolovat je během</source>
        <translation>zostav program: zoradiť pomiešané riadky programu a overiť ich spustením</translation>
    </message>
    <message>
        <source>Slož program</source>
        <translation>Zostav program</translation>
    </message>
    <message>
        <source>Doplň diagram</source>
        <translation>Doplň diagram</translation>
    </message>
    <message>
        <source>odpověď na otázku předpovídání</source>
        <translation>odpoveď na otázku predpovedania</translation>
    </message>
    <message>
        <source>průběh výpočtu (tabulka kroků)</source>
        <translation>priebeh výpočtu (tabuľka krokov)</translation>
    </message>
    <message>
        <source>Průběh výpočtu</source>
        <translation>Priebeh výpočtu</translation>
    </message>
    <message>
        <source>vlastní čísla pro animovaný výpočet</source>
        <translation>vlastné čísla pre animovaný výpočet</translation>
    </message>
    <message>
        <source>Vlastní čísla…</source>
        <translation>Vlastné čísla…</translation>
    </message>
    <message>
        <source>otevřít lekci (soubor .lekce)</source>
        <translation>otvoriť lekciu (súbor .lekce)</translation>
    </message>
    <message>
        <source>Otevřít lekci…</source>
        <translation>Otvoriť lekciu…</translation>
    </message>
    <message>
        <source>uložit lekci: úlohu, čísla, předpovídání, zvětšení a co žáci nezmění</source>
        <translation>uložiť lekciu: úlohu, čísla, predpovedanie, zväčšenie a čo žiaci nezmenia</translation>
    </message>
    <message>
        <source>Uložit lekci…</source>
        <translation>Uložiť lekciu…</translation>
    </message>
    <message>
        <source>výsledky třídy: odpovědi žáků ze složky výsledků lekce</source>
        <translation>výsledky triedy: odpovede žiakov z priečinka výsledkov lekcie</translation>
    </message>
    <message>
        <source>Výsledky třídy</source>
        <translation>Výsledky triedy</translation>
    </message>
    <message>
        <source>uložit podklady: obrázek (.png), stránky (.pdf), animaci (.gif)</source>
        <translation>uložiť podklady: obrázok (.png), stránky (.pdf), animáciu (.gif)</translation>
    </message>
    <message>
        <source>Uložit podklady…</source>
        <translation>Uložiť podklady…</translation>
    </message>
    <message>
        <source>promítací režim: celá obrazovka, okno zvětšené na ni</source>
        <translation>premietací režim: celá obrazovka, okno zväčšené na ňu</translation>
    </message>
    <message>
        <source>Promítací režim</source>
        <translation>Premietací režim</translation>
    </message>
    <message>
        <source>Ctrl + plus, Ctrl + minus</source>
        <translation>Ctrl + plus, Ctrl + mínus</translation>
    </message>
    <message>
        <source>zvětšit, zmenšit (100–300 %)</source>
        <translation>zväčšiť, zmenšiť (100–300 %)</translation>
    </message>
    <message>
        <source>Zvětšit</source>
        <translation>Zväčšiť</translation>
    </message>
    <message>
        <source>Zmenšit</source>
        <translation>Zmenšiť</translation>
    </message>
    <message>
        <source>původní velikost (100 %)</source>
        <translation>pôvodná veľkosť (100 %)</translation>
    </message>
    <message>
        <source>Původní velikost (100 %)</source>
        <translation>Pôvodná veľkosť (100 %)</translation>
    </message>
    <message>
        <source>ukončí promítací režim; v textovém poli nebo na posuvníku vrátí klávesy oknu</source>
        <translation>ukončí premietací režim; v textovom poli alebo na posúvači vráti klávesy oknu</translation>
    </message>
    <message>
        <source>tento přehled kláves</source>
        <translation>tento prehľad klávesov</translation>
    </message>
    <message>
        <source>Klávesy</source>
        <translation>Klávesy</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Zamčeno v lekci</source>
        <translation>Zamknuté v lekcii</translation>
    </message>
    <message>
        <source>šipka nahoru a dolů, Home, End, Enter</source>
        <translation>šípka nahor a nadol, Home, End, Enter</translation>
    </message>
    <message>
        <source>v seznamu panelu (Změnit program, Najdi chybu, Slož program, Doplň diagram) patří seznamu; ostatní klávesy platí i tam</source>
        <translation>v zozname panela (Zmeniť program, Nájdi chybu, Zostav program, Doplň diagram) patria zoznamu; ostatné klávesy platia aj tam</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>Klávesy</source>
        <translation>Klávesy</translation>
    </message>
    <message>
        <source>Klávesa</source>
        <translation>Kláves</translation>
    </message>
    <message>
        <source>Co udělá</source>
        <translation>Čo robí</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Příručka</source>
        <translation>Príručka</translation>
    </message>
    <message>
        <source>Příručka pro učitele: co program ukazuje a jak s ním učit</source>
        <translation>Príručka pre učiteľov: čo program ukazuje a ako s ním učiť</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>cs, sk nebo en</source>
        <translation>cs, sk alebo en</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>pole &quot;%1&quot; musí být celé číslo od %2 do %3</source>
        <extracomment>%1: the field&apos;s name in the file, such as &quot;zoom&quot;</extracomment>
        <translation>pole &quot;%1&quot; musí byť celé číslo od %2 do %3</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být celé číslo od %2 do %3</source>
        <translation>kľúč &quot;%1&quot; musí byť celé číslo od %2 do %3</translation>
    </message>
    <message>
        <source>chybí pole &quot;format&quot;</source>
        <translation>chýba pole &quot;format&quot;</translation>
    </message>
    <message>
        <source>chybí klíč &quot;format&quot;</source>
        <translation>chýba kľúč &quot;format&quot;</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být kladné celé číslo</source>
        <translation>pole &quot;%1&quot; musí byť kladné celé číslo</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být kladné celé číslo</source>
        <translation>kľúč &quot;%1&quot; musí byť kladné celé číslo</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být %2</source>
        <extracomment>%2: the allowed values, such as &quot;max&quot;, &quot;min&quot;, &quot;index&quot; nebo &quot;min-index&quot;</extracomment>
        <translation>pole &quot;%1&quot; musí byť %2</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být %2</source>
        <translation>kľúč &quot;%1&quot; musí byť %2</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být &quot;%2&quot; nebo &quot;%3&quot;</source>
        <translation>pole &quot;%1&quot; musí byť &quot;%2&quot; alebo &quot;%3&quot;</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být &quot;%2&quot; nebo &quot;%3&quot;</source>
        <translation>kľúč &quot;%1&quot; musí byť &quot;%2&quot; alebo &quot;%3&quot;</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být &quot;%2&quot;, &quot;%3&quot; nebo &quot;%4&quot;</source>
        <translation>pole &quot;%1&quot; musí byť &quot;%2&quot;, &quot;%3&quot; alebo &quot;%4&quot;</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být &quot;%2&quot;, &quot;%3&quot; nebo &quot;%4&quot;</source>
        <translation>kľúč &quot;%1&quot; musí byť &quot;%2&quot;, &quot;%3&quot; alebo &quot;%4&quot;</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být celé číslo od 0 do %2 (velké číslo zapište v uvozovkách)</source>
        <translation>pole &quot;%1&quot; musí byť celé číslo od 0 do %2 (veľké číslo zapíšte v úvodzovkách)</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být celé číslo od 0 do %2 (velké číslo zapište v uvozovkách)</source>
        <translation>kľúč &quot;%1&quot; musí byť celé číslo od 0 do %2 (veľké číslo zapíšte v úvodzovkách)</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být true nebo false</source>
        <translation>pole &quot;%1&quot; musí byť true alebo false</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být true nebo false</source>
        <translation>kľúč &quot;%1&quot; musí byť true alebo false</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být seznam %2 až %3 celých čísel od 0 do %4</source>
        <extracomment>%2 and %3: the fewest and the most numbers; %4: the largest number</extracomment>
        <translation>pole &quot;%1&quot; musí byť zoznam %2 až %3 celých čísel od 0 do %4</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být seznam %2 až %3 celých čísel od 0 do %4</source>
        <translation>kľúč &quot;%1&quot; musí byť zoznam %2 až %3 celých čísel od 0 do %4</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být seznam %2 až %3 celých čísel od 0 do %4 (je jich %5)</source>
        <extracomment>%5: how many numbers the list has</extracomment>
        <translation>pole &quot;%1&quot; musí byť zoznam %2 až %3 celých čísel od 0 do %4 (je ich %5)</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být seznam %2 až %3 celých čísel od 0 do %4 (je jich %5)</source>
        <translation>kľúč &quot;%1&quot; musí byť zoznam %2 až %3 celých čísel od 0 do %4 (je ich %5)</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být seznam %2 až %3 celých čísel od 0 do %4 (%5. je %6)</source>
        <extracomment>%5: the position of the first wrong item in the list, %6: that item</extracomment>
        <translation>pole &quot;%1&quot; musí byť zoznam %2 až %3 celých čísel od 0 do %4 (%5. je %6)</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být seznam %2 až %3 celých čísel od 0 do %4 (%5. je %6)</source>
        <translation>kľúč &quot;%1&quot; musí byť zoznam %2 až %3 celých čísel od 0 do %4 (%5. je %6)</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být objekt s volbami podle bodů, např. {&quot;compare&quot;: &quot;&gt;=&quot;, &quot;loop&quot;: &quot;1 to n&quot;}</source>
        <translation>pole &quot;%1&quot; musí byť objekt s voľbami podľa bodov, napr. {&quot;compare&quot;: &quot;&gt;=&quot;, &quot;loop&quot;: &quot;1 to n&quot;}</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být seznam dvojic bod: volba oddělených čárkou, např. compare: &gt;=, loop: 1 to n</source>
        <translation>kľúč &quot;%1&quot; musí byť zoznam dvojíc bod: voľba oddelených čiarkou, napr. compare: &gt;=, loop: 1 to n</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; obsahuje bod %2, ale měnit lze jen %3</source>
        <extracomment>%2: the point named, %3: the points that may be changed, &quot;compare, first, …&quot;</extracomment>
        <translation>pole &quot;%1&quot; obsahuje bod %2, ale meniť možno len %3</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; obsahuje bod %2, ale měnit lze jen %3</source>
        <translation>kľúč &quot;%1&quot; obsahuje bod %2, ale meniť možno len %3</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí mít u bodu &quot;%2&quot; jednu z voleb %3 (je %4)</source>
        <extracomment>%2: the point, %3: its choices, such as &quot;&gt;&quot;, &quot;&gt;=&quot;, &quot;&lt;&quot;, &quot;&lt;=&quot;; %4: the value given</extracomment>
        <translation>pole &quot;%1&quot; musí mať pri bode &quot;%2&quot; jednu z volieb %3 (je %4)</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí mít u bodu &quot;%2&quot; jednu z voleb %3 (je %4)</source>
        <translation>kľúč &quot;%1&quot; musí mať pri bode &quot;%2&quot; jednu z volieb %3 (je %4)</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být jméno chyby z katalogu (%2) nebo &quot;%3&quot;</source>
        <extracomment>%2: the catalogue&apos;s faults, &quot;compare-ge, start-zero, …&quot;; %3: &quot;random&quot;</extracomment>
        <translation>pole &quot;%1&quot; musí byť názov chyby z katalógu (%2) alebo &quot;%3&quot;</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být jméno chyby z katalogu (%2) nebo &quot;%3&quot;</source>
        <translation>kľúč &quot;%1&quot; musí byť názov chyby z katalógu (%2) alebo &quot;%3&quot;</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být cesta ke složce pro výsledky žáků, např. &quot;vysledky&quot;</source>
        <extracomment>&quot;vysledky&quot; is an example of a folder&apos;s name</extracomment>
        <translation>pole &quot;%1&quot; musí byť cesta k priečinku pre výsledky žiakov, napr. &quot;vysledky&quot;</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být cesta ke složce pro výsledky žáků, např. &quot;vysledky&quot;</source>
        <translation>kľúč &quot;%1&quot; musí byť cesta k priečinku pre výsledky žiakov, napr. &quot;vysledky&quot;</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být neprázdný seznam různých čísel bloků z %2</source>
        <extracomment>%2: the blocks that have a choice, &quot;3, 6, 7, 8, 10&quot;</extracomment>
        <translation>pole &quot;%1&quot; musí byť neprázdny zoznam rôznych čísel blokov z %2</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být neprázdný seznam různých čísel bloků z %2</source>
        <translation>kľúč &quot;%1&quot; musí byť neprázdny zoznam rôznych čísel blokov z %2</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být neprázdný seznam různých čísel bloků z %2 (%3. je %4)</source>
        <extracomment>%3: the position of the first wrong item in the list, %4: that item</extracomment>
        <translation>pole &quot;%1&quot; musí byť neprázdny zoznam rôznych čísel blokov z %2 (%3. je %4)</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být neprázdný seznam různých čísel bloků z %2 (%3. je %4)</source>
        <translation>kľúč &quot;%1&quot; musí byť neprázdny zoznam rôznych čísel blokov z %2 (%3. je %4)</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být seznam jmen z: %2</source>
        <extracomment>%2: the fields&apos; names, &quot;task, values, …&quot;</extracomment>
        <translation>pole &quot;%1&quot; musí byť zoznam názvov z: %2</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být seznam jmen z: %2</source>
        <translation>kľúč &quot;%1&quot; musí byť zoznam názvov z: %2</translation>
    </message>
    <message>
        <source>pole &quot;locked&quot; obsahuje %1, ale zamknout lze jen %2</source>
        <extracomment>%1: the name given, %2: the fields&apos; names, &quot;task, values, …&quot;</extracomment>
        <translation>pole &quot;locked&quot; obsahuje %1, ale zamknúť možno len %2</translation>
    </message>
    <message>
        <source>klíč &quot;locked&quot; obsahuje %1, ale zamknout lze jen %2</source>
        <translation>kľúč &quot;locked&quot; obsahuje %1, ale zamknúť možno len %2</translation>
    </message>
    <message>
        <source>pole &quot;values&quot; a &quot;seed&quot; se navzájem vylučují</source>
        <translation>polia &quot;values&quot; a &quot;seed&quot; sa navzájom vylučujú</translation>
    </message>
    <message>
        <source>klíče &quot;values&quot; a &quot;seed&quot; se navzájem vylučují</source>
        <translation>kľúče &quot;values&quot; a &quot;seed&quot; sa navzájom vylučujú</translation>
    </message>
    <message>
        <source>pole &quot;n&quot; (%1) nesouhlasí s počtem čísel &quot;values&quot; (%2)</source>
        <extracomment>%1: the value of &quot;n&quot;, %2: the count of the numbers in &quot;values&quot;</extracomment>
        <translation>pole &quot;n&quot; (%1) nesúhlasí s počtom čísel &quot;values&quot; (%2)</translation>
    </message>
    <message>
        <source>klíč &quot;n&quot; (%1) nesouhlasí s počtem čísel &quot;values&quot; (%2)</source>
        <translation>kľúč &quot;n&quot; (%1) nesúhlasí s počtom čísel &quot;values&quot; (%2)</translation>
    </message>
    <message>
        <source>je pro novější verzi programu (formát %1)</source>
        <translation>je pre novšiu verziu programu (formát %1)</translation>
    </message>
    <message>
        <source>soubor je prázdný</source>
        <translation>súbor je prázdny</translation>
    </message>
    <message>
        <source>obsah musí být jeden objekt JSON ve složených závorkách { }</source>
        <translation>obsah musí byť jeden objekt JSON v zložených zátvorkách { }</translation>
    </message>
    <message>
        <source>obsah není platný JSON: %1 na řádku %2 (bajt %3)</source>
        <extracomment>%1: what the JSON parser found wrong, %3: where, counted in bytes from 0</extracomment>
        <translation>obsah nie je platný JSON: %1 na riadku %2 (bajt %3)</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze použít: %2.</source>
        <extracomment>%2: what is wrong with the file, as a clause</extracomment>
        <translation>Súbor „%1“ nemožno použiť: %2.</translation>
    </message>
    <message>
        <source>soubor neexistuje</source>
        <translation>súbor neexistuje</translation>
    </message>
    <message>
        <source>je to složka, ne soubor</source>
        <translation>je to priečinok, nie súbor</translation>
    </message>
    <message>
        <source>není to obyčejný soubor</source>
        <translation>nie je to obyčajný súbor</translation>
    </message>
    <message>
        <source>soubor je větší než %1 KB</source>
        <translation>súbor je väčší ako %1 KB</translation>
    </message>
    <message>
        <source>soubor nelze přečíst (%1)</source>
        <translation>súbor nemožno prečítať (%1)</translation>
    </message>
    <message>
        <source>Lekci nelze uložit do souboru „%1“: %2.</source>
        <translation>Lekciu nemožno uložiť do súboru „%1“: %2.</translation>
    </message>
</context>
<context>
    <name>LessonLockDialog</name>
    <message>
        <source>Úloha</source>
        <translation>Úloha</translation>
    </message>
    <message>
        <source>Čísla</source>
        <translation>Čísla</translation>
    </message>
    <message>
        <source>Semínko náhodných čísel</source>
        <translation>Semienko náhodných čísel</translation>
    </message>
    <message>
        <source>Počet čísel</source>
        <translation>Počet čísel</translation>
    </message>
    <message>
        <source>Předpovídání</source>
        <translation>Predpovedanie</translation>
    </message>
    <message>
        <source>Zvětšení</source>
        <translation>Zväčšenie</translation>
    </message>
    <message>
        <source>Výrazné zvýraznění</source>
        <translation>Výrazné zvýraznenie</translation>
    </message>
    <message>
        <source>Rychlá animace</source>
        <translation>Rýchle kroky</translation>
    </message>
    <message>
        <source>Změnit program (zapnout, vypnout)</source>
        <translation>Zmeniť program (zapnúť, vypnúť)</translation>
    </message>
    <message>
        <source>Změny programu</source>
        <translation>Zmeny programu</translation>
    </message>
    <message>
        <source>Najdi chybu</source>
        <translation>Nájdi chybu</translation>
    </message>
    <message>
        <source>Slož program, Doplň diagram</source>
        <translation>Zostav program, Doplň diagram</translation>
    </message>
    <message>
        <source>Počet rušivých řádků a textů</source>
        <translation>Počet rušivých riadkov a textov</translation>
    </message>
    <message>
        <source>Prázdné bloky diagramu</source>
        <translation>Prázdne bloky diagramu</translation>
    </message>
    <message>
        <source>Komentář ke krokům</source>
        <translation>Komentár ku krokom</translation>
    </message>
    <message>
        <source>Složka výsledků</source>
        <translation>Priečinok výsledkov</translation>
    </message>
    <message>
        <source>Uložit lekci</source>
        <translation>Uložiť lekciu</translation>
    </message>
    <message>
        <source>Co žáci v otevřené lekci nebudou moci změnit:</source>
        <translation>Čo žiaci v otvorenej lekcii nebudú môcť zmeniť:</translation>
    </message>
    <message>
        <source>Zamčeno v otevřené lekci</source>
        <translation>Zamknuté v otvorenej lekcii</translation>
    </message>
    <message>
        <source>Uložit…</source>
        <translation>Uložiť…</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Složka, do které žáci ukládají výsledky:</source>
        <translation>Priečinok, do ktorého žiaci ukladajú výsledky:</translation>
    </message>
    <message>
        <source>žádná – výsledky se neukládají</source>
        <translation>žiadny – výsledky sa neukladajú</translation>
    </message>
    <message>
        <source>Vybrat…</source>
        <translation>Vybrať…</translation>
    </message>
    <message>
        <source>Žádná</source>
        <translation>Žiadny</translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Jméno a příjmení</source>
        <extracomment>fixed: 123 px, bold</extracomment>
        <translation>Meno a priezvisko</translation>
    </message>
    <message>
        <source>Pod tímto jménem se uloží vaše výsledky z hodiny.</source>
        <translation>Pod týmto menom sa uložia vaše výsledky z hodiny.</translation>
    </message>
    <message>
        <source>Začít</source>
        <extracomment>fixed: 121 px</extracomment>
        <translation>Začať</translation>
    </message>
    <message>
        <source>Napište své jméno.</source>
        <translation>Napíšte svoje meno.</translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>míček %1</source>
        <extracomment>a ball for screen readers; %1 its number or the variable max (min)</extracomment>
        <translation>loptička %1</translation>
    </message>
    <message>
        <source>míček %1: %2</source>
        <extracomment>a ball for screen readers; %1 its number or the variable max (min), %2 the number written on it</extracomment>
        <translation>loptička %1: %2</translation>
    </message>
    <message>
        <source>přiřazení %1</source>
        <extracomment>%1 the formulas the block writes, &quot;max := p[1]&quot;</extracomment>
        <translation>priradenie %1</translation>
    </message>
    <message>
        <source>spojka %1</source>
        <extracomment>%1 the connector&apos;s number</extracomment>
        <translation>spojka %1</translation>
    </message>
    <message>
        <source>začátek</source>
        <translation>začiatok</translation>
    </message>
    <message>
        <source>podprogram Načti hodnoty pole_cisel</source>
        <translation>podprogram Načítaj hodnoty pole_cisel</translation>
    </message>
    <message>
        <source>začátek cyklu %1</source>
        <extracomment>%1 the loop&apos;s head, &quot;i := 2 to 7&quot;</extracomment>
        <translation>začiatok cyklu %1</translation>
    </message>
    <message>
        <source>rozhodování %1</source>
        <extracomment>%1 the comparison, &quot;p[i] &gt; max&quot;</extracomment>
        <translation>rozhodovanie %1</translation>
    </message>
    <message>
        <source>konec cyklu</source>
        <translation>koniec cyklu</translation>
    </message>
    <message>
        <source>výpis %1</source>
        <extracomment>%1 the variable written: max, min, k, p[n] or i</extracomment>
        <translation>výpis %1</translation>
    </message>
    <message>
        <source>konec</source>
        <translation>koniec</translation>
    </message>
    <message>
        <source>blok %1: %2, změněno</source>
        <extracomment>a block for screen readers: %1 its number, %2 what it is</extracomment>
        <translation>blok %1: %2, zmenené</translation>
    </message>
    <message>
        <source>blok %1: %2</source>
        <translation>blok %1: %2</translation>
    </message>
    <message>
        <source>řádek %1: %2, změněno</source>
        <extracomment>a line of the listing for screen readers: %1 its number, %2 the line as the program writes it</extracomment>
        <translation>riadok %1: %2, zmenené</translation>
    </message>
    <message>
        <source>řádek %1: %2</source>
        <translation>riadok %1: %2</translation>
    </message>
    <message>
        <source>Žádná ukázka neběží.</source>
        <translation>Žiadna ukážka nebeží.</translation>
    </message>
    <message>
        <source>%1, krok %2.</source>
        <extracomment>%1 the demonstration&apos;s name, %2 the number of the step shown</extracomment>
        <translation>%1, krok %2.</translation>
    </message>
    <message>
        <source>%1, krok %2: %3</source>
        <extracomment>%1 the demonstration&apos;s name, %2 the number of the step shown, %3 the step&apos;s sentence</extracomment>
        <translation>%1, krok %2: %3</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message numerus="yes">
        <source>Zadejte %1 až %n celých čísel od 0 do %2.</source>
        <translation>
            <numerusform>Zadajte %1 až %n celé číslo od 0 do %2.</numerusform>
            <numerusform>Zadajte %1 až %n celé čísla od 0 do %2.</numerusform>
            <numerusform>Zadajte %1 až %n celých čísel od 0 do %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>„%1“ není celé číslo.</source>
        <translation>„%1“ nie je celé číslo.</translation>
    </message>
    <message>
        <source>Číslo %1 je mimo rozsah 0 až %2.</source>
        <translation>Číslo %1 je mimo rozsahu 0 až %2.</translation>
    </message>
    <message numerus="yes">
        <source>Zadejte aspoň %n čísla, zadáno je %1.</source>
        <translation>
            <numerusform>Zadajte aspoň %n číslo, zadali ste %1.</numerusform>
            <numerusform>Zadajte aspoň %n čísla, zadali ste %1.</numerusform>
            <numerusform>Zadajte aspoň %n čísel, zadali ste %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zadejte nejvýše %n čísel, zadáno je %1.</source>
        <translation>
            <numerusform>Zadajte najviac %n číslo, zadali ste %1.</numerusform>
            <numerusform>Zadajte najviac %n čísla, zadali ste %1.</numerusform>
            <numerusform>Zadajte najviac %n čísel, zadali ste %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OwnNumbersDialog</name>
    <message>
        <source>Vlastní čísla</source>
        <translation>Vlastné čísla</translation>
    </message>
    <message>
        <source>Čísla pro animovaný výpočet: %1 až %2 celých čísel od 0 do %3, oddělená mezerou nebo čárkou (například 5, 3, 9).</source>
        <translation>Čísla pre animovaný výpočet: %1 až %2 celých čísel od 0 do %3, oddelené medzerou alebo čiarkou (napríklad 5, 3, 9).</translation>
    </message>
    <message>
        <source>Připravená čísla…</source>
        <translation>Pripravené čísla…</translation>
    </message>
    <message>
        <source>Připravená čísla</source>
        <translation>Pripravené čísla</translation>
    </message>
    <message>
        <source>Použít</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Náhodná čísla</source>
        <translation>Náhodné čísla</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Point</name>
    <message>
        <source>Porovnání</source>
        <translation>Porovnanie</translation>
    </message>
    <message>
        <source>První hodnota</source>
        <translation>Prvá hodnota</translation>
    </message>
    <message>
        <source>Cyklus</source>
        <translation>Cyklus</translation>
    </message>
    <message>
        <source>Nová hodnota</source>
        <translation>Nová hodnota</translation>
    </message>
    <message>
        <source>Výpis</source>
        <translation>Výpis</translation>
    </message>
    <message>
        <source>Začátek těla cyklu</source>
        <translation>Začiatok tela cyklu</translation>
    </message>
</context>
<context>
    <name>Prediction</name>
    <message>
        <source>ukázáno</source>
        <translation>ukázané</translation>
    </message>
    <message>
        <source>%1, správně</source>
        <extracomment>%1 the letter of the answer chosen</extracomment>
        <translation>%1, správne</translation>
    </message>
    <message>
        <source>%1, chyba</source>
        <translation>%1, chyba</translation>
    </message>
    <message>
        <source>Správně %1 z %2</source>
        <extracomment>%1 the answers right, %2 the answers given</extracomment>
        <translation>Správne %1 z %2</translation>
    </message>
    <message>
        <source>Správně. %1</source>
        <extracomment>%1 the sentence that explains the step</extracomment>
        <translation>Správne. %1</translation>
    </message>
    <message>
        <source>Chyba. Správná odpověď je %1 %2</source>
        <extracomment>%1 the right answer, &quot;B: Ne, není větší.&quot;, %2 the sentence that explains the step</extracomment>
        <translation>Chyba. Správna odpoveď je %1 %2</translation>
    </message>
    <message>
        <source>Správná odpověď je %1 %2</source>
        <extracomment>%1 the right answer, &quot;B: Ne, není větší.&quot;, %2 the sentence that explains the step</extracomment>
        <translation>Správna odpoveď je %1 %2</translation>
    </message>
</context>
<context>
    <name>PreparedNumbers</name>
    <message>
        <source>Nejmenší na začátku</source>
        <translation>Najmenšie na začiatku</translation>
    </message>
    <message>
        <source>Největší na začátku</source>
        <translation>Najväčšie na začiatku</translation>
    </message>
    <message>
        <source>Nejmenší na konci</source>
        <translation>Najmenšie na konci</translation>
    </message>
    <message>
        <source>Největší na konci</source>
        <translation>Najväčšie na konci</translation>
    </message>
    <message>
        <source>Všechna stejná</source>
        <translation>Všetky rovnaké</translation>
    </message>
    <message>
        <source>Dvě stejná nejmenší</source>
        <translation>Dve rovnaké najmenšie</translation>
    </message>
    <message>
        <source>Dvě stejná největší</source>
        <translation>Dve rovnaké najväčšie</translation>
    </message>
    <message>
        <source>Vzestupně</source>
        <translation>Vzostupne</translation>
    </message>
    <message>
        <source>Sestupně</source>
        <translation>Zostupne</translation>
    </message>
    <message>
        <source>Zamíchaná</source>
        <translation>Pomiešané</translation>
    </message>
</context>
<context>
    <name>ProgramWalkthrough</name>
    <message>
        <source>Program v Delphi</source>
        <extracomment>fixed: the demonstration&apos;s button, 105 px</extracomment>
        <translation>Program v Delphi</translation>
    </message>
    <message>
        <source>Spustí procházení programu řádek po řádku</source>
        <translation>Spustí prechádzanie programu riadok po riadku</translation>
    </message>
    <message>
        <source>Další krok programu v Delphi</source>
        <translation>Ďalší krok programu v Delphi</translation>
    </message>
</context>
<context>
    <name>PupilResults</name>
    <message>
        <source>%1. položka pole &quot;%2&quot;: %3</source>
        <translation>%1. položka poľa &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot;: %2</source>
        <translation>pole &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>chybí pole &quot;%1&quot;</source>
        <translation>chýba pole &quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>pole &quot;%1&quot; musí být text do %n znaků</source>
        <translation>
            <numerusform>pole &quot;%1&quot; musí byť text do %n znaku</numerusform>
            <numerusform>pole &quot;%1&quot; musí byť text do %n znakov</numerusform>
            <numerusform>pole &quot;%1&quot; musí byť text do %n znakov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>pole &quot;%1&quot; musí být text od 1 do %n znaků</source>
        <translation>
            <numerusform>pole &quot;%1&quot; musí byť text od 1 do %n znaku</numerusform>
            <numerusform>pole &quot;%1&quot; musí byť text od 1 do %n znakov</numerusform>
            <numerusform>pole &quot;%1&quot; musí byť text od 1 do %n znakov</numerusform>
        </translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být celé číslo od %2 do %3</source>
        <translation>pole &quot;%1&quot; musí byť celé číslo od %2 do %3</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být true nebo false</source>
        <translation>pole &quot;%1&quot; musí byť true alebo false</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být datum a čas podle ISO 8601 v UTC, např. 2025-03-04T08:15:00Z</source>
        <translation>pole &quot;%1&quot; musí byť dátum a čas podľa ISO 8601 v UTC, napr. 2025-03-04T08:15:00Z</translation>
    </message>
    <message numerus="yes">
        <source>pole &quot;%1&quot; musí být seznam nejvýše %n objektů</source>
        <translation>
            <numerusform>pole &quot;%1&quot; musí byť zoznam najviac %n objektu</numerusform>
            <numerusform>pole &quot;%1&quot; musí byť zoznam najviac %n objektov</numerusform>
            <numerusform>pole &quot;%1&quot; musí byť zoznam najviac %n objektov</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. položka pole &quot;%2&quot; musí být objekt</source>
        <translation>%1. položka poľa &quot;%2&quot; musí byť objekt</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být objekt</source>
        <translation>pole &quot;%1&quot; musí byť objekt</translation>
    </message>
    <message>
        <source>odpověď ukázaná bez odpovědi (&quot;revealed&quot;: true) nemá &quot;choice&quot; ani &quot;right&quot;: true</source>
        <translation>odpoveď ukázaná bez odpovede (&quot;revealed&quot;: true) nemá &quot;choice&quot; ani &quot;right&quot;: true</translation>
    </message>
    <message>
        <source>chybí odpověď: &quot;choice&quot; je prázdné a &quot;revealed&quot; je false</source>
        <translation>chýba odpoveď: &quot;choice&quot; je prázdne a &quot;revealed&quot; je false</translation>
    </message>
    <message>
        <source>&quot;right&quot; je true, ale &quot;choice&quot; není &quot;rightAnswer&quot;</source>
        <translation>&quot;right&quot; je true, ale &quot;choice&quot; nie je &quot;rightAnswer&quot;</translation>
    </message>
    <message>
        <source>&quot;right&quot; je false, ale &quot;choice&quot; je &quot;rightAnswer&quot;</source>
        <translation>&quot;right&quot; je false, ale &quot;choice&quot; je &quot;rightAnswer&quot;</translation>
    </message>
    <message>
        <source>&quot;mistake&quot; patří jen ke špatné odpovědi</source>
        <translation>&quot;mistake&quot; patrí len k nesprávnej odpovedi</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být jméno chyby z katalogu (%2)</source>
        <translation>pole &quot;%1&quot; musí byť meno chyby z katalógu (%2)</translation>
    </message>
    <message>
        <source>nalezená chyba musí mít &quot;foundOn&quot; od 1 do &quot;attempts&quot; (%1)</source>
        <translation>nájdená chyba musí mať &quot;foundOn&quot; od 1 do &quot;attempts&quot; (%1)</translation>
    </message>
    <message>
        <source>nenalezená chyba musí mít &quot;foundOn&quot; 0</source>
        <translation>nenájdená chyba musí mať &quot;foundOn&quot; 0</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být &quot;%2&quot; nebo &quot;%3&quot;</source>
        <translation>pole &quot;%1&quot; musí byť &quot;%2&quot; alebo &quot;%3&quot;</translation>
    </message>
    <message>
        <source>složené musí mít aspoň jeden pokus (&quot;attempts&quot;)</source>
        <translation>zostavené musí mať aspoň jeden pokus (&quot;attempts&quot;)</translation>
    </message>
    <message>
        <source>není to soubor s výsledky žáka (chybí &quot;kind&quot;: &quot;%1&quot;)</source>
        <translation>nie je to súbor s výsledkami žiaka (chýba &quot;kind&quot;: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být kladné celé číslo</source>
        <translation>pole &quot;%1&quot; musí byť kladné celé číslo</translation>
    </message>
    <message>
        <source>soubor má novější formát (%1), než umí tato verze programu (%2)</source>
        <translation>súbor má novší formát (%1), než vie táto verzia programu (%2)</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být UUID, např. 0f8fad5b-d9cb-469f-a165-70867728950e</source>
        <translation>pole &quot;%1&quot; musí byť UUID, napr. 0f8fad5b-d9cb-469f-a165-70867728950e</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být 64 šestnáctkových číslic (malými písmeny)</source>
        <translation>pole &quot;%1&quot; musí byť 64 šestnástkových číslic (malými písmenami)</translation>
    </message>
    <message>
        <source>konec (&quot;end&quot;) je před začátkem (&quot;start&quot;)</source>
        <translation>koniec (&quot;end&quot;) je pred začiatkom (&quot;start&quot;)</translation>
    </message>
    <message>
        <source>soubor je větší než %1 KB</source>
        <translation>súbor je väčší ako %1 KB</translation>
    </message>
    <message>
        <source>soubor je prázdný</source>
        <translation>súbor je prázdny</translation>
    </message>
    <message>
        <source>obsah musí být jeden objekt JSON ve složených závorkách { }</source>
        <translation>obsah musí byť jeden objekt JSON v zložených zátvorkách { }</translation>
    </message>
    <message>
        <source>obsah není platný JSON (nedopsaný nebo poškozený soubor): %1 na řádku %2</source>
        <translation>obsah nie je platný JSON (nedopísaný alebo poškodený súbor): %1 na riadku %2</translation>
    </message>
    <message>
        <source>soubor neexistuje</source>
        <translation>súbor neexistuje</translation>
    </message>
    <message>
        <source>je to složka, ne soubor</source>
        <translation>je to priečinok, nie súbor</translation>
    </message>
    <message>
        <source>není to obyčejný soubor</source>
        <translation>nie je to obyčajný súbor</translation>
    </message>
    <message>
        <source>soubor nelze přečíst (%1)</source>
        <translation>súbor nemožno prečítať (%1)</translation>
    </message>
    <message>
        <source>Výsledky nelze uložit do „%1“: %2.</source>
        <translation>Výsledky nemožno uložiť do „%1“: %2.</translation>
    </message>
    <message>
        <source>složka neexistuje</source>
        <translation>priečinok neexistuje</translation>
    </message>
    <message>
        <source>není to složka</source>
        <translation>nie je to priečinok</translation>
    </message>
    <message>
        <source>soubor „%1“ nelze vytvořit (%2)</source>
        <translation>súbor „%1“ nemožno vytvoriť (%2)</translation>
    </message>
    <message numerus="yes">
        <source>jméno „%1“ už má %n souborů</source>
        <translation>
            <numerusform>meno „%1“ už má %n súbor</numerusform>
            <numerusform>meno „%1“ už má %n súbory</numerusform>
            <numerusform>meno „%1“ už má %n súborov</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Puzzle</name>
    <message>
        <source>Řádek %1: %2.</source>
        <translation>Riadok %1: %2.</translation>
    </message>
    <message>
        <source>Správně! Pokusů: %1, nápověd: %2.</source>
        <translation>Správne! Pokusov: %1, nápovied: %2.</translation>
    </message>
    <message>
        <source>Program počítá jinak než správný:</source>
        <translation>Program počíta inak ako správny:</translation>
    </message>
</context>
<context>
    <name>PuzzleLineList</name>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Odložené řádky</source>
        <translation>Odložené riadky</translation>
    </message>
</context>
<context>
    <name>PuzzleLines</name>
    <message>
        <source>Odloženo:</source>
        <translation>Odložené:</translation>
    </message>
    <message>
        <source>řádek %1 z %2: %3</source>
        <translation>riadok %1 z %2: %3</translation>
    </message>
</context>
<context>
    <name>PuzzlePanel</name>
    <message>
        <source>Slož program</source>
        <extracomment>fixed: 123 px, bold</extracomment>
        <translation>Zostav program</translation>
    </message>
    <message>
        <source>Seřaďte řádky programu: ↑/↓ výběr, Alt+↑/↓ posun, Delete odloží řádek, Insert ho vrátí, Enter zkontroluje. Některé řádky do programu nepatří.</source>
        <translation>Zoraďte riadky programu: ↑/↓ výber, Alt+↑/↓ posun, Delete odloží riadok, Insert ho vráti, Enter skontroluje. Niektoré riadky do programu nepatria.</translation>
    </message>
    <message>
        <source>Zkontrolovat</source>
        <extracomment>fixed: 121 px</extracomment>
        <translation>Skontrolovať</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <extracomment>fixed: 121 px</extracomment>
        <translation>Nápoveda</translation>
    </message>
    <message>
        <source>Odložit řádek</source>
        <extracomment>fixed: 121 px</extracomment>
        <translation>Odložiť riadok</translation>
    </message>
    <message>
        <source>Vrátit řádek</source>
        <extracomment>fixed: 121 px</extracomment>
        <translation>Vrátiť riadok</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Použitie: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[voľby]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Voľby:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenty:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zobrazí pomocníka k voľbám príkazového riadka.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zobrazí pomocníka vrátane volieb samotného Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zobrazí informácie o verzii.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Neznáma voľba &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Neznáme voľby: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Chýbajúca hodnota po &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Neočakávaná hodnota po &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QJsonParseError</name>
    <message>
        <source>garbage at the end of the document</source>
        <translation>neplatné údaje za koncom dokumentu</translation>
    </message>
    <message>
        <source>too large document</source>
        <translation>príliš veľký dokument</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Je p[%1] = %2 větší než %3 = %4?</source>
        <extracomment>%1 i, %2 p[i], %3 the variable max or min, %4 its value</extracomment>
        <translation>Je p[%1] = %2 väčšie ako %3 = %4?</translation>
    </message>
    <message>
        <source>Ano, je větší.</source>
        <translation>Áno, je väčšie.</translation>
    </message>
    <message>
        <source>Ne, není větší.</source>
        <translation>Nie, nie je väčšie.</translation>
    </message>
    <message>
        <source>Je p[%1] = %2 větší nebo rovno %3 = %4?</source>
        <translation>Je p[%1] = %2 väčšie alebo rovné %3 = %4?</translation>
    </message>
    <message>
        <source>Ano, je větší nebo rovno.</source>
        <translation>Áno, je väčšie alebo rovné.</translation>
    </message>
    <message>
        <source>Ne, není větší nebo rovno.</source>
        <translation>Nie, nie je väčšie alebo rovné.</translation>
    </message>
    <message>
        <source>Je p[%1] = %2 menší než %3 = %4?</source>
        <translation>Je p[%1] = %2 menšie ako %3 = %4?</translation>
    </message>
    <message>
        <source>Ano, je menší.</source>
        <translation>Áno, je menšie.</translation>
    </message>
    <message>
        <source>Ne, není menší.</source>
        <translation>Nie, nie je menšie.</translation>
    </message>
    <message>
        <source>Je p[%1] = %2 menší nebo rovno %3 = %4?</source>
        <translation>Je p[%1] = %2 menšie alebo rovné %3 = %4?</translation>
    </message>
    <message>
        <source>Ano, je menší nebo rovno.</source>
        <translation>Áno, je menšie alebo rovné.</translation>
    </message>
    <message>
        <source>Ne, není menší nebo rovno.</source>
        <translation>Nie, nie je menšie alebo rovné.</translation>
    </message>
    <message>
        <source>p[%1] = %2 je větší než %3 = %4. Jaká bude nová hodnota k?</source>
        <extracomment>%1 i, %2 p[i], %3 the variable max or min, %4 its value</extracomment>
        <translation>p[%1] = %2 je väčšie ako %3 = %4. Aká bude nová hodnota k?</translation>
    </message>
    <message>
        <source>p[%1] = %2 je větší než %3 = %4. Jaká bude nová hodnota %3?</source>
        <extracomment>%1 i, %2 p[i], %3 the variable max or min, %4 its value</extracomment>
        <translation>p[%1] = %2 je väčšie ako %3 = %4. Aká bude nová hodnota %3?</translation>
    </message>
    <message>
        <source>p[%1] = %2 je větší nebo rovno %3 = %4. Jaká bude nová hodnota k?</source>
        <translation>p[%1] = %2 je väčšie alebo rovné %3 = %4. Aká bude nová hodnota k?</translation>
    </message>
    <message>
        <source>p[%1] = %2 je větší nebo rovno %3 = %4. Jaká bude nová hodnota %3?</source>
        <translation>p[%1] = %2 je väčšie alebo rovné %3 = %4. Aká bude nová hodnota %3?</translation>
    </message>
    <message>
        <source>p[%1] = %2 je menší než %3 = %4. Jaká bude nová hodnota k?</source>
        <translation>p[%1] = %2 je menšie ako %3 = %4. Aká bude nová hodnota k?</translation>
    </message>
    <message>
        <source>p[%1] = %2 je menší než %3 = %4. Jaká bude nová hodnota %3?</source>
        <translation>p[%1] = %2 je menšie ako %3 = %4. Aká bude nová hodnota %3?</translation>
    </message>
    <message>
        <source>p[%1] = %2 je menší nebo rovno %3 = %4. Jaká bude nová hodnota k?</source>
        <translation>p[%1] = %2 je menšie alebo rovné %3 = %4. Aká bude nová hodnota k?</translation>
    </message>
    <message>
        <source>p[%1] = %2 je menší nebo rovno %3 = %4. Jaká bude nová hodnota %3?</source>
        <translation>p[%1] = %2 je menšie alebo rovné %3 = %4. Aká bude nová hodnota %3?</translation>
    </message>
    <message>
        <source>porovnání obráceně</source>
        <translation>porovnanie naopak</translation>
    </message>
    <message>
        <source>stará pozice</source>
        <translation>stará pozícia</translation>
    </message>
    <message>
        <source>číslo místo pozice</source>
        <translation>číslo namiesto pozície</translation>
    </message>
    <message>
        <source>počítání od nuly</source>
        <translation>počítanie od nuly</translation>
    </message>
    <message>
        <source>stará hodnota</source>
        <translation>stará hodnota</translation>
    </message>
    <message>
        <source>poslední číslo</source>
        <translation>posledné číslo</translation>
    </message>
    <message>
        <source>první číslo</source>
        <translation>prvé číslo</translation>
    </message>
    <message>
        <source>nové číslo</source>
        <translation>nové číslo</translation>
    </message>
    <message>
        <source>Konec cyklu: i = %1, n = %2. Proběhne cyklus ještě jednou?</source>
        <extracomment>%1 i, %2 n</extracomment>
        <translation>Koniec cyklu: i = %1, n = %2. Prebehne cyklus ešte raz?</translation>
    </message>
    <message>
        <source>Ano, znovu s i = %1.</source>
        <extracomment>%1 the next i</extracomment>
        <translation>Áno, znova s i = %1.</translation>
    </message>
    <message>
        <source>Ne, cyklus končí.</source>
        <translation>Nie, cyklus končí.</translation>
    </message>
    <message>
        <source>Jaké číslo program vypíše jako %1?</source>
        <extracomment>%1 the variable written: max, min, k, p[n] or i</extracomment>
        <translation>Aké číslo program vypíše ako %1?</translation>
    </message>
    <message>
        <source>poslední ze stejných</source>
        <translation>posledné z rovnakých</translation>
    </message>
    <message>
        <source>poslední pozice</source>
        <translation>posledná pozícia</translation>
    </message>
    <message>
        <source>druhé v pořadí</source>
        <translation>druhé v poradí</translation>
    </message>
    <message>
        <source>uložená hodnota</source>
        <translation>uložená hodnota</translation>
    </message>
    <message>
        <source>rovné bráno jako větší</source>
        <translation>rovné brané ako väčšie</translation>
    </message>
    <message>
        <source>rovné bráno jako menší</source>
        <translation>rovné brané ako menšie</translation>
    </message>
    <message>
        <source>přehlédnuté „nebo rovno“</source>
        <translation>prehliadnuté „alebo rovné“</translation>
    </message>
    <message>
        <source>konec cyklu o krok později</source>
        <translation>koniec cyklu o krok neskôr</translation>
    </message>
    <message>
        <source>konec cyklu o krok dřív</source>
        <translation>koniec cyklu o krok skôr</translation>
    </message>
    <message>
        <source>konec cyklu o několik kroků dřív</source>
        <translation>koniec cyklu o niekoľko krokov skôr</translation>
    </message>
    <message>
        <source>uložená pozice</source>
        <translation>uložená pozícia</translation>
    </message>
</context>
<context>
    <name>QuestionPanel</name>
    <message>
        <source>Předpověď</source>
        <extracomment>fixed: the side panel&apos;s bold title, 123 px</extracomment>
        <translation>Predpoveď</translation>
    </message>
</context>
<context>
    <name>ResultsRecorder</name>
    <message>
        <source>zápis do složky dosud neskončil</source>
        <translation>zápis do priečinka ešte neskončil</translation>
    </message>
</context>
<context>
    <name>ResultsSession</name>
    <message>
        <source>Výsledky se ukládají pod jménem %1.</source>
        <translation>Výsledky sa ukladajú pod menom %1.</translation>
    </message>
</context>
<context>
    <name>SchoolDefaults</name>
    <message>
        <source>soubor nelze přečíst</source>
        <translation>súbor nemožno prečítať</translation>
    </message>
    <message>
        <source>soubor nemá tvar INI</source>
        <translation>súbor nemá tvar INI</translation>
    </message>
</context>
<context>
    <name>StepCommentary</name>
    <message>
        <source>Najdi chybu: %1</source>
        <translation>Nájdi chybu: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Algoritmus hledání maxima</source>
        <translation>Algoritmus hľadania maxima</translation>
    </message>
    <message>
        <source>Prozatimní  %1</source>
        <extracomment>fixed: two lines of 50 px; keep the two blanks, the label wraps there</extracomment>
        <translation>Priebežné  %1</translation>
    </message>
    <message>
        <source>Rychlá animace</source>
        <extracomment>fixed: 77 px after the box</extracomment>
        <translation>Rýchle kroky</translation>
    </message>
    <message>
        <source>POZNÁMKY</source>
        <translation>POZNÁMKY</translation>
    </message>
    <message>
        <source>Počet čísel</source>
        <extracomment>fixed: one word a line, about 33 px</extracomment>
        <translation>Počet čísel</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>Vývojový diagram a program</source>
        <translation>Vývojový diagram a program</translation>
    </message>
    <message>
        <source>Kroky výpočtu po třech sekundách místo deseti</source>
        <translation>Kroky výpočtu po troch sekundách namiesto desiatich</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>Task</name>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Vypočtená hodnota maxima</source>
        <extracomment>fixed: 140 px</extracomment>
        <translation>Vypočítaná hodnota maxima</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Vypočtená hodnota minima</source>
        <extracomment>fixed: 140 px</extracomment>
        <translation>Vypočítaná hodnota minima</translation>
    </message>
    <message>
        <source>Pozice maxima</source>
        <translation>Pozícia maxima</translation>
    </message>
    <message>
        <source>Vypočtená pozice maxima</source>
        <extracomment>fixed: 140 px</extracomment>
        <translation>Vypočítaná pozícia maxima</translation>
    </message>
    <message>
        <source>Pozice minima</source>
        <translation>Pozícia minima</translation>
    </message>
    <message>
        <source>Vypočtená pozice minima</source>
        <extracomment>fixed: 140 px</extracomment>
        <translation>Vypočítaná pozícia minima</translation>
    </message>
    <message>
        <source>%1 nebo %2</source>
        <extracomment>%1 all the choices but the last, joined by &quot;, &quot;; %2 the last one</extracomment>
        <translation>%1 alebo %2</translation>
    </message>
</context>
<context>
    <name>TeacherDialogs</name>
    <message>
        <source>Otevřít lekci</source>
        <translation>Otvoriť lekciu</translation>
    </message>
    <message>
        <source>Lekce (*.lekce);;Všechny soubory (*)</source>
        <translation>Lekcia (*.lekce);;Všetky súbory (*)</translation>
    </message>
    <message>
        <source>Uložit lekci</source>
        <translation>Uložiť lekciu</translation>
    </message>
    <message>
        <source>lekce.%1</source>
        <comment>the file name offered</comment>
        <translation>lekcia.%1</translation>
    </message>
    <message>
        <source>Lekce (*.lekce)</source>
        <translation>Lekcia (*.lekce)</translation>
    </message>
    <message>
        <source>Uložit podklady</source>
        <translation>Uložiť podklady</translation>
    </message>
    <message>
        <source>Stránky pro tisk (*.pdf);;Animace (*.gif);;Obrázek okna (*.png);;Webová stránka (*.html)</source>
        <translation>Stránky na tlač (*.pdf);;Animácia (*.gif);;Obrázok okna (*.png);;Webová stránka (*.html)</translation>
    </message>
</context>
<context>
    <name>Trace</name>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: není větší, %3 zůstává %4.</source>
        <extracomment>%1 i, %2 p[i], %3 the variable max or min, %4 its value</extracomment>
        <translation>Porovnáme p[%1] = %2 s %3 = %4: nie je väčšie, %3 zostáva %4.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: není větší nebo rovno, %3 zůstává %4.</source>
        <translation>Porovnáme p[%1] = %2 s %3 = %4: nie je väčšie alebo rovné, %3 zostáva %4.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: není menší, %3 zůstává %4.</source>
        <translation>Porovnáme p[%1] = %2 s %3 = %4: nie je menšie, %3 zostáva %4.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: není menší nebo rovno, %3 zůstává %4.</source>
        <translation>Porovnáme p[%1] = %2 s %3 = %4: nie je menšie alebo rovné, %3 zostáva %4.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: je větší, proto %5 a k := %1.</source>
        <extracomment>%1 i, %2 p[i], %3 the variable max or min, %4 its value, %5 the assignment &quot;max := 9&quot;</extracomment>
        <translation>Porovnáme p[%1] = %2 s %3 = %4: je väčšie, preto %5 a k := %1.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: je větší nebo rovno, proto %5 a k := %1.</source>
        <translation>Porovnáme p[%1] = %2 s %3 = %4: je väčšie alebo rovné, preto %5 a k := %1.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: je menší, proto %5 a k := %1.</source>
        <translation>Porovnáme p[%1] = %2 s %3 = %4: je menšie, preto %5 a k := %1.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: je menší nebo rovno, proto %5 a k := %1.</source>
        <translation>Porovnáme p[%1] = %2 s %3 = %4: je menšie alebo rovné, preto %5 a k := %1.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: je větší, proto %5.</source>
        <extracomment>%1 i, %2 p[i], %3 the variable max or min, %4 its value, %5 the assignment &quot;max := 9&quot;</extracomment>
        <translation>Porovnáme p[%1] = %2 s %3 = %4: je väčšie, preto %5.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: je větší nebo rovno, proto %5.</source>
        <translation>Porovnáme p[%1] = %2 s %3 = %4: je väčšie alebo rovné, preto %5.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: je menší, proto %5.</source>
        <translation>Porovnáme p[%1] = %2 s %3 = %4: je menšie, preto %5.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: je menší nebo rovno, proto %5.</source>
        <translation>Porovnáme p[%1] = %2 s %3 = %4: je menšie alebo rovné, preto %5.</translation>
    </message>
    <message>
        <source>Začátek programu.</source>
        <translation>Začiatok programu.</translation>
    </message>
    <message>
        <source>Načteme čísla do pole p: %1.</source>
        <extracomment>%1 the numbers, &quot;5, 3, 9&quot;</extracomment>
        <translation>Načítame čísla do poľa p: %1.</translation>
    </message>
    <message>
        <source>Do %1 uložíme nulu: %2.</source>
        <extracomment>%1 the variable max or min, %2 the assignment &quot;max := 0&quot;</extracomment>
        <translation>Do %1 uložíme nulu: %2.</translation>
    </message>
    <message>
        <source>Do %1 uložíme poslední číslo: %2.</source>
        <extracomment>%1 the variable max or min, %2 the assignment &quot;max := p[7] = 5&quot;</extracomment>
        <translation>Do %1 uložíme posledné číslo: %2.</translation>
    </message>
    <message>
        <source>Do %1 uložíme první číslo: %2.</source>
        <extracomment>%1 the variable max or min, %2 the assignment &quot;max := p[1] = 5&quot;</extracomment>
        <translation>Do %1 uložíme prvé číslo: %2.</translation>
    </message>
    <message>
        <source>Spojka 1: program pokračuje v druhém sloupci.</source>
        <translation>Spojka 1: program pokračuje v druhom stĺpci.</translation>
    </message>
    <message>
        <source>Spojka 1: pokračování z prvního sloupce.</source>
        <translation>Spojka 1: pokračovanie z prvého stĺpca.</translation>
    </message>
    <message>
        <source>Cyklus: i jde od %1 do %2, neproběhne ani jednou.</source>
        <extracomment>%1 the loop&apos;s first i, %2 its last</extracomment>
        <translation>Cyklus: i ide od %1 do %2, neprebehne ani raz.</translation>
    </message>
    <message>
        <source>Cyklus: i = %1 (i jde od %2 do %3). Znovu %4 := p[1] = %5.</source>
        <extracomment>%1 i, %2 the loop&apos;s first i, %3 its last, %4 the variable max or min, %5 p[1]</extracomment>
        <translation>Cyklus: i = %1 (i ide od %2 do %3). Znova %4 := p[1] = %5.</translation>
    </message>
    <message>
        <source>Cyklus: i = %1 (i jde od %2 do %3).</source>
        <extracomment>%1 i, %2 the loop&apos;s first i, %3 its last</extracomment>
        <translation>Cyklus: i = %1 (i ide od %2 do %3).</translation>
    </message>
    <message>
        <source>Konec programu.</source>
        <translation>Koniec programu.</translation>
    </message>
    <message>
        <source>Hotovo: program vypsal %1, stejně jako správný program.</source>
        <extracomment>%1 the number the program wrote</extracomment>
        <translation>Hotovo: program vypísal %1, rovnako ako správny program.</translation>
    </message>
    <message>
        <source>Hotovo: program vypsal %1, správný program by vypsal %2.</source>
        <extracomment>%1 the number the program wrote, %2 the one the correct program writes</extracomment>
        <translation>Hotovo: program vypísal %1, správny program by vypísal %2.</translation>
    </message>
    <message>
        <source>Hotovo: nejmenší z čísel je %1, poprvé na pozici %2.</source>
        <extracomment>%1 the number found, %2 its position</extracomment>
        <translation>Hotovo: najmenšie z čísel je %1, prvýkrát na pozícii %2.</translation>
    </message>
    <message>
        <source>Hotovo: největší z čísel je %1, poprvé na pozici %2.</source>
        <translation>Hotovo: najväčšie z čísel je %1, prvýkrát na pozícii %2.</translation>
    </message>
    <message>
        <source>Hotovo: nejmenší z čísel je %1.</source>
        <extracomment>%1 the number found</extracomment>
        <translation>Hotovo: najmenšie z čísel je %1.</translation>
    </message>
    <message>
        <source>Hotovo: největší z čísel je %1.</source>
        <translation>Hotovo: najväčšie z čísel je %1.</translation>
    </message>
    <message>
        <source>Výpočet je u konce.</source>
        <translation>Výpočet sa skončil.</translation>
    </message>
    <message>
        <source>Nové minimum: %1.</source>
        <extracomment>%1 the assignments, &quot;max := p[3] = 9&quot; or &quot;max := p[3] = 9, k := 3&quot;</extracomment>
        <translation>Nové minimum: %1.</translation>
    </message>
    <message>
        <source>Nové maximum: %1.</source>
        <translation>Nové maximum: %1.</translation>
    </message>
    <message>
        <source>Konec cyklu: i = %1 je menší než %2, pokračujeme s i = %3.</source>
        <extracomment>%1 i, %2 the loop&apos;s last i, %3 the next i</extracomment>
        <translation>Koniec cyklu: i = %1 je menšie ako %2, pokračujeme s i = %3.</translation>
    </message>
    <message>
        <source>Konec cyklu: i = %1 už není menší než %2, cyklus končí.</source>
        <extracomment>%1 i, %2 the loop&apos;s last i</extracomment>
        <translation>Koniec cyklu: i = %1 už nie je menšie ako %2, cyklus končí.</translation>
    </message>
    <message>
        <source>Vypíšeme %1 = %2.</source>
        <extracomment>%1 the variable written (max, min, k, p[n], i), %2 its value</extracomment>
        <translation>Vypíšeme %1 = %2.</translation>
    </message>
    <message>
        <source>ano</source>
        <translation>áno</translation>
    </message>
    <message>
        <source>ne</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: je větší.</source>
        <extracomment>%1 i, %2 p[i], %3 the variable max or min, %4 its value</extracomment>
        <translation>Porovnáme p[%1] = %2 s %3 = %4: je väčšie.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: je větší nebo rovno.</source>
        <translation>Porovnáme p[%1] = %2 s %3 = %4: je väčšie alebo rovné.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: je menší.</source>
        <translation>Porovnáme p[%1] = %2 s %3 = %4: je menšie.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: je menší nebo rovno.</source>
        <translation>Porovnáme p[%1] = %2 s %3 = %4: je menšie alebo rovné.</translation>
    </message>
</context>
<context>
    <name>TraceWindow</name>
    <message>
        <source>Průběh výpočtu</source>
        <translation>Priebeh výpočtu</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Blok</source>
        <translation>Blok</translation>
    </message>
    <message>
        <source>Řádek</source>
        <translation>Riadok</translation>
    </message>
    <message>
        <source>Podmínka</source>
        <translation>Podmienka</translation>
    </message>
    <message>
        <source>Co se děje</source>
        <translation>Čo sa deje</translation>
    </message>
    <message>
        <source>Odpověď</source>
        <translation>Odpoveď</translation>
    </message>
    <message>
        <source>Čísla výpočtu: zatím žádná</source>
        <translation>Čísla výpočtu: zatiaľ žiadne</translation>
    </message>
    <message>
        <source>Čísla výpočtu: %1</source>
        <extracomment>%1 the run&apos;s numbers, &quot;5, 3, 9&quot;</extracomment>
        <translation>Čísla výpočtu: %1</translation>
    </message>
</context>
<context>
    <name>Trial</name>
    <message>
        <source>%1: má vypsat %2, vypíše %3 %4</source>
        <extracomment>%1 the numbers&apos; name, %2 what the right program writes, %3 what the program tried writes, %4 ✓ or ✗</extracomment>
        <translation>%1: má vypísať %2, vypíše %3 %4</translation>
    </message>
    <message>
        <source>Současná čísla</source>
        <translation>Súčasné čísla</translation>
    </message>
</context>
<context>
    <name>TrialWindow</name>
    <message>
        <source>Program není změněný.</source>
        <translation>Program nie je zmenený.</translation>
    </message>
    <message>
        <source>Změněno: %1</source>
        <translation>Zmenené: %1</translation>
    </message>
    <message>
        <source>Porovnat se správným</source>
        <translation>Porovnať so správnym</translation>
    </message>
    <message>
        <source>Čísla</source>
        <translation>Čísla</translation>
    </message>
    <message>
        <source>Správný program</source>
        <translation>Správny program</translation>
    </message>
    <message>
        <source>Změněný program</source>
        <translation>Zmenený program</translation>
    </message>
    <message>
        <source>Výsledky správného a změněného programu</source>
        <translation>Výsledky správneho a zmeneného programu</translation>
    </message>
    <message>
        <source>Dvojklik nebo Enter na řádku spustí změněný program na jeho číslech.</source>
        <translation>Dvojklik alebo Enter na riadku spustí zmenený program na jeho číslach.</translation>
    </message>
    <message>
        <source>stejně</source>
        <translation>rovnako</translation>
    </message>
    <message>
        <source>jinak</source>
        <translation>inak</translation>
    </message>
    <message>
        <source>Program s chybou</source>
        <translation>Program s chybou</translation>
    </message>
    <message>
        <source>Stejně?</source>
        <extracomment>the column of ✓ and ✗</extracomment>
        <translation>Rovnako?</translation>
    </message>
    <message>
        <source>Výsledky správného programu a programu s chybou</source>
        <translation>Výsledky správneho programu a programu s chybou</translation>
    </message>
    <message>
        <source>Dvojklik nebo Enter na řádku spustí program s chybou na jeho číslech.</source>
        <translation>Dvojklik alebo Enter na riadku spustí program s chybou na jeho číslach.</translation>
    </message>
    <message>
        <source>Program s jednou chybou na číslech, která chyby prozrazují.</source>
        <translation>Program s jednou chybou na číslach, ktoré chyby prezrádzajú.</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Správně. %1</source>
        <translation>Správne. %1</translation>
    </message>
    <message>
        <source>Chyba. Správná odpověď je %1 %2</source>
        <translation>Chyba. Správna odpoveď je %1 %2</translation>
    </message>
    <message>
        <source>Správná odpověď je %1 %2</source>
        <translation>Správna odpoveď je %1 %2</translation>
    </message>
    <message>
        <source>Okno programu po kroku %1 z %2: svítí blok %3 vývojového diagramu a řádek %4 programu. %5</source>
        <translation>Okno programu po kroku %1 z %2: svieti blok %3 vývojového diagramu a riadok %4 programu. %5</translation>
    </message>
    <message>
        <source>Okno programu po kroku %1 z %2: svítí blok %3 vývojového diagramu. %4</source>
        <translation>Okno programu po kroku %1 z %2: svieti blok %3 vývojového diagramu. %4</translation>
    </message>
    <message>
        <source>Okno programu po kroku %1 z %2: svítí řádek %3 programu. %4</source>
        <translation>Okno programu po kroku %1 z %2: svieti riadok %3 programu. %4</translation>
    </message>
    <message>
        <source>Okno programu po kroku %1 z %2: nic nesvítí. %3</source>
        <translation>Okno programu po kroku %1 z %2: nič nesvieti. %3</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Blok</source>
        <translation>Blok</translation>
    </message>
    <message>
        <source>Řádek</source>
        <translation>Riadok</translation>
    </message>
    <message>
        <source>Podmínka</source>
        <translation>Podmienka</translation>
    </message>
    <message>
        <source>Co se děje</source>
        <translation>Čo sa deje</translation>
    </message>
    <message>
        <source>Odpověď</source>
        <translation>Odpoveď</translation>
    </message>
    <message>
        <source>Krok %1 z %2</source>
        <translation>Krok %1 z %2</translation>
    </message>
    <message>
        <source>Správně %1 z %2</source>
        <translation>Správne %1 z %2</translation>
    </message>
    <message>
        <source>ukázáno</source>
        <extracomment>The answer column of a question whose answer was shown, not chosen.</extracomment>
        <translation>ukázané</translation>
    </message>
    <message>
        <source>%1, správně</source>
        <extracomment>The answer column: %1 the letter the class chose.</extracomment>
        <translation>%1, správne</translation>
    </message>
    <message>
        <source>%1, chyba</source>
        <extracomment>The answer column: %1 the letter the class chose.</extracomment>
        <translation>%1, chyba</translation>
    </message>
    <message>
        <source>Čísla výpočtu: %1</source>
        <translation>Čísla výpočtu: %1</translation>
    </message>
    <message>
        <source>Najdi chybu.</source>
        <translation>Nájdi chybu.</translation>
    </message>
    <message>
        <source>V programu je jedna chyba.</source>
        <translation>V programe je jedna chyba.</translation>
    </message>
    <message>
        <source>Na kterém řádku je?</source>
        <translation>Na ktorom riadku je?</translation>
    </message>
    <message>
        <source>Předpověď</source>
        <translation>Predpoveď</translation>
    </message>
    <message>
        <source>Krokování výpočtu</source>
        <translation>Krokovanie výpočtu</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Krok dál</source>
        <translation>Ďalší krok</translation>
    </message>
    <message>
        <source>Znovu</source>
        <translation>Znova</translation>
    </message>
    <message>
        <source>Klávesy: → nebo PageDown krok dál, ← nebo PageUp zpět, Home znovu od začátku, A až D odpověď na otázku.</source>
        <translation>Klávesy: → alebo PageDown ďalší krok, ← alebo PageUp späť, Home znova od začiatku, A až D odpoveď na otázku.</translation>
    </message>
    <message>
        <source>Klávesy: → nebo PageDown krok dál, ← nebo PageUp zpět, Home znovu od začátku.</source>
        <translation>Klávesy: → alebo PageDown ďalší krok, ← alebo PageUp späť, Home znova od začiatku.</translation>
    </message>
    <message>
        <source>Krokovat výpočet lze jen se zapnutým JavaScriptem; bez něj je vidět první krok a celý průběh výpočtu.</source>
        <translation>Krokovať výpočet možno len so zapnutým JavaScriptom; bez neho je vidieť prvý krok a celý priebeh výpočtu.</translation>
    </message>
    <message>
        <source>Průběh výpočtu</source>
        <translation>Priebeh výpočtu</translation>
    </message>
</context>
<context>
    <name>WindowStage</name>
    <message>
        <source>Krok dál</source>
        <extracomment>fixed: 54 px</extracomment>
        <translation>Ďalší krok</translation>
    </message>
</context>
</TS>
