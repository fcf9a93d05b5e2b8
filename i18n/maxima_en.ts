<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="cs_CZ">
<context>
    <name>AlgorithmConstruction</name>
    <message>
        <source>Tvorba algoritmu</source>
        <extracomment>fixed: the demonstration&apos;s button, 105 px</extracomment>
        <translation>Algorithm design</translation>
    </message>
    <message>
        <source>Spustí ukázku tvorby algoritmu</source>
        <translation>Starts the algorithm design demonstration</translation>
    </message>
    <message>
        <source>Další krok tvorby algoritmu</source>
        <translation>Next step of the algorithm design</translation>
    </message>
</context>
<context>
    <name>AnimatedComputation</name>
    <message>
        <source>Animovaný výpočet</source>
        <extracomment>fixed: the demonstration&apos;s button, 105 px</extracomment>
        <translation>Animated run</translation>
    </message>
    <message>
        <source>Spustí animovaný výpočet</source>
        <translation>Starts the animated run</translation>
    </message>
    <message>
        <source>Další krok animovaného výpočtu</source>
        <translation>Next step of the animated run</translation>
    </message>
</context>
<context>
    <name>Arrangement</name>
    <message>
        <source>program je prázdný</source>
        <translation>the program is empty</translation>
    </message>
    <message>
        <source>program musí začít slovem begin</source>
        <translation>the program must start with the word begin</translation>
    </message>
    <message>
        <source>end bez begin</source>
        <translation>end without begin</translation>
    </message>
    <message>
        <source>za posledním end už nic být nemá</source>
        <translation>nothing may come after the last end</translation>
    </message>
    <message>
        <source>begin bez end</source>
        <translation>begin without end</translation>
    </message>
    <message>
        <source>za do chybí příkaz cyklu</source>
        <translation>the loop&apos;s statement is missing after do</translation>
    </message>
    <message>
        <source>za then chybí příkaz</source>
        <translation>a statement is missing after then</translation>
    </message>
    <message>
        <source>program nic nevypíše</source>
        <translation>the program writes nothing</translation>
    </message>
    <message>
        <source>pole p se čte dřív, než do něj načteme čísla</source>
        <translation>the array p is read before the numbers are read into it</translation>
    </message>
    <message>
        <source>p[%1] není v poli: čísel je %2</source>
        <translation>p[%1] is not in the array: there are %2 numbers</translation>
    </message>
    <message>
        <source>proměnná %1 se čte dřív, než do ní něco uložíme</source>
        <translation>the variable %1 is read before anything is stored in it</translation>
    </message>
    <message>
        <source>tomuto řádku program nerozumí</source>
        <translation>the program does not understand this line</translation>
    </message>
    <message>
        <source>výpis stojí uvnitř if na řádku %1 a podmínka ani jednou neplatila, proto program nic nevypíše</source>
        <translation>the output stands inside the if on line %1 and its condition never held, so the program writes nothing</translation>
    </message>
    <message>
        <source>výpis stojí uvnitř cyklu na řádku %1, který ani jednou neproběhl, proto program nic nevypíše</source>
        <translation>the output stands inside the loop on line %1, which never ran, so the program writes nothing</translation>
    </message>
</context>
<context>
    <name>BlockNotes</name>
    <message>
        <source>Spojka se používá pro označení pokračování vývojového diagramu v místě, které přímo geometricky nenavazuje na předchozí část. Spojky stejného čísla nahrazují propojovací čáru. Jejich úkolem je zpřehlednit vývojový diagram.</source>
        <translation>A connector marks where the flowchart continues at a place that does not directly follow on from the part before it. Connectors with the same number stand for a connecting line. They make the flowchart easier to read.</translation>
    </message>
    <message>
        <source>Příkaz přiřazení je určen k nastavení hodnot proměnných na nějakou definovanou hodnotu danou konstantou, vztahem nebo funkcí.</source>
        <translation>An assignment statement sets variables to a defined value given by a constant, an expression or a function.</translation>
    </message>
    <message>
        <source>Každý program musí mít svůj začátek a musí byt jednoznačně ukončen</source>
        <translation>Every program must have its start and must have a clear end</translation>
    </message>
    <message>
        <source>Začátek programu</source>
        <translation>Start of the program</translation>
    </message>
    <message>
        <source>Program může využívat již vytvořených logických celků (podprogramu)</source>
        <translation>A program can use logical units made before (subroutines)</translation>
    </message>
    <message>
        <source>Program zde vygeneruje náhodná čísla, kterými postupně naplní jednotlivé pozice pole p[i]</source>
        <translation>Here the program generates random numbers and fills the positions of the array p[i] with them one by one</translation>
    </message>
    <message>
        <source>Do proměnné &quot;max&quot; se přiřadí hodnota čísla z první pozice pole p[1]</source>
        <translation>The variable &quot;max&quot; is assigned the value of the number at the first position of the array, p[1]</translation>
    </message>
    <message>
        <source>Program pokračuje v druhém sloupci</source>
        <translation>The program continues in the second column</translation>
    </message>
    <message>
        <source>Pokračování programu z prvního sloupce</source>
        <translation>The program continued from the first column</translation>
    </message>
    <message>
        <source>Příkaz cyklu (s pevným počtem opakování) se používá v případě, že nějakou část programu je vhodné několikanásobně opakovat a počet opakování je dopředu znám. Aktuální stav cyklu určuje tzv. řídicí proměnná cyklu.</source>
        <translation>A loop statement (with a fixed number of repetitions) is used where some part of the program should be repeated several times and the number of repetitions is known in advance. The loop&apos;s current state is given by its control variable.</translation>
    </message>
    <message>
        <source>začátek cyklu</source>
        <translation>loop start</translation>
    </message>
    <message>
        <source>Příkaz větvení je určen pro případy, kdy je nutno provést různé příkazy v závislosti na výsledku testu splnění definované podmínky.</source>
        <translation>A branch statement is meant for cases where different statements must be carried out depending on whether a defined condition holds.</translation>
    </message>
    <message>
        <source>příkaz větvení</source>
        <translation>branch statement</translation>
    </message>
    <message>
        <source>příkaz přiřazení</source>
        <translation>assignment statement</translation>
    </message>
    <message>
        <source>Konec cyklu. V podstatě nejde o skutečný příkaz. Označuje jen místo, z kterého se má program vrátit na odpovídající příkaz - začátek cyklu. Dosáhne-li zde hodnota řídicí proměnné cyklu koncové hodnoty, návrat se neuskuteční a program pokračuje za cyklem.</source>
        <translation>End of loop. It is not really a statement. It only marks the place from which the program goes back to the matching statement - the loop start. When the loop&apos;s control variable has reached its final value here, the program does not go back but continues after the loop.</translation>
    </message>
    <message>
        <source>konec cyklu</source>
        <translation>end of loop</translation>
    </message>
    <message>
        <source>Příkaz výpisu (tisku) je používán pro prezentaci výsledků řešení úlohy počítačem na monitoru nebo jiném zobrazovacím zařízení (tiskárně)</source>
        <translation>An output (print) statement presents the results of the task the computer has solved on the monitor or another output device (a printer)</translation>
    </message>
    <message>
        <source>příkaz výpisu (tisku)</source>
        <translation>output (print) statement</translation>
    </message>
    <message>
        <source>mez - konec programu</source>
        <translation>terminal - end of the program</translation>
    </message>
    <message>
        <source>Do proměnné &quot;min&quot; se přiřadí hodnota čísla z první pozice pole p[1]</source>
        <translation>The variable &quot;min&quot; is assigned the value of the number at the first position of the array, p[1]</translation>
    </message>
    <message>
        <source>příkaz větvení: proti hledání maxima je porovnání obrácené (p[i] &lt; min), protože hledáme nejmenší číslo</source>
        <translation>branch statement: compared with finding the maximum, the comparison is reversed (p[i] &lt; min), because we look for the smallest number</translation>
    </message>
    <message>
        <source>příkaz přiřazení: menší číslo se stane novým minimem (min := p[i])</source>
        <translation>assignment statement: the smaller number becomes the new minimum (min := p[i])</translation>
    </message>
    <message>
        <source>příkaz výpisu (tisku): vypíše se nalezené minimum min</source>
        <translation>output (print) statement: the minimum found, min, is written</translation>
    </message>
    <message>
        <source>Do proměnné &quot;max&quot; se přiřadí hodnota čísla z první pozice pole p[1] a do proměnné &quot;k&quot; jeho pozice 1: dokud jsme neporovnali jiná čísla, je největší to první</source>
        <translation>The variable &quot;max&quot; is assigned the value of the number at the first position of the array, p[1], and the variable &quot;k&quot; its position 1: until we have compared other numbers, the first one is the largest</translation>
    </message>
    <message>
        <source>příkaz větvení: porovnání zůstává ostré (p[i] &gt; max), takže číslo rovné dosavadnímu maximu k nezmění; ze stejných největších čísel program najde pozici prvního</source>
        <translation>branch statement: the comparison stays strict (p[i] &gt; max), so a number equal to the maximum so far does not change k; of equal largest numbers the program finds the position of the first</translation>
    </message>
    <message>
        <source>příkaz přiřazení: s novým maximem se do k uloží i jeho pozice (max := p[i]; k := i)</source>
        <translation>assignment statement: with a new maximum its position is stored in k too (max := p[i]; k := i)</translation>
    </message>
    <message>
        <source>příkaz výpisu (tisku): vypíše se pozice k, ne hodnota max</source>
        <translation>output (print) statement: the position k is written, not the value max</translation>
    </message>
    <message>
        <source>Do proměnné &quot;min&quot; se přiřadí hodnota čísla z první pozice pole p[1] a do proměnné &quot;k&quot; jeho pozice 1: dokud jsme neporovnali jiná čísla, je nejmenší to první</source>
        <translation>The variable &quot;min&quot; is assigned the value of the number at the first position of the array, p[1], and the variable &quot;k&quot; its position 1: until we have compared other numbers, the first one is the smallest</translation>
    </message>
    <message>
        <source>příkaz větvení: porovnání je obrácené (p[i] &lt; min), protože hledáme nejmenší číslo, a zůstává ostré, takže číslo rovné dosavadnímu minimu k nezmění; ze stejných nejmenších čísel program najde pozici prvního</source>
        <translation>branch statement: the comparison is reversed (p[i] &lt; min), because we look for the smallest number, and stays strict, so a number equal to the minimum so far does not change k; of equal smallest numbers the program finds the position of the first</translation>
    </message>
    <message>
        <source>příkaz přiřazení: s novým minimem se do k uloží i jeho pozice (min := p[i]; k := i)</source>
        <translation>assignment statement: with a new minimum its position is stored in k too (min := p[i]; k := i)</translation>
    </message>
    <message>
        <source>příkaz výpisu (tisku): vypíše se pozice k, ne hodnota min</source>
        <translation>output (print) statement: the position k is written, not the value min</translation>
    </message>
    <message>
        <source>blok%1,%2  %3</source>
        <extracomment>a note on a block: %1 its column, %2 its row, %3 the note</extracomment>
        <translation>block%1,%2  %3</translation>
    </message>
    <message>
        <source>POZNÁMKY:</source>
        <translation>NOTES:</translation>
    </message>
</context>
<context>
    <name>ChangePanel</name>
    <message>
        <source>Změnit program</source>
        <extracomment>fixed: 123 px, bold</extracomment>
        <translation>Change program</translation>
    </message>
    <message>
        <source>Vyberte jinou možnost, nebo klepněte na řádek programu.</source>
        <translation>Choose another option or click a line of the program.</translation>
    </message>
    <message>
        <source>Porovnat se správným</source>
        <extracomment>fixed: 121 px</extracomment>
        <translation>Compare with correct</translation>
    </message>
    <message>
        <source>Správný program</source>
        <extracomment>fixed: 121 px</extracomment>
        <translation>Correct program</translation>
    </message>
    <message>
        <source>změněno</source>
        <translation>changed</translation>
    </message>
    <message>
        <source>Vyberte jinou možnost.</source>
        <translation>Choose another option.</translation>
    </message>
</context>
<context>
    <name>ChartFillPanel</name>
    <message>
        <source>Doplň diagram</source>
        <extracomment>fixed: 123 px, bold</extracomment>
        <translation>Fill in the flowchart</translation>
    </message>
    <message>
        <source>Doplňte prázdné bloky diagramu. Některé texty do diagramu nepatří.</source>
        <translation>Fill in the empty blocks of the flowchart. Some texts do not belong in the flowchart.</translation>
    </message>
    <message>
        <source>Blok %1</source>
        <translation>Block %1</translation>
    </message>
    <message>
        <source>(prázdný)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>Zkontrolovat</source>
        <extracomment>fixed: 121 px</extracomment>
        <translation>Check</translation>
    </message>
</context>
<context>
    <name>ChartPuzzle</name>
    <message>
        <source>Blok %1 je prázdný.</source>
        <translation>Block %1 is empty.</translation>
    </message>
    <message>
        <source>Text „%1“ do bloku %2 nepatří.</source>
        <translation>The text “%1” does not belong in block %2.</translation>
    </message>
    <message>
        <source>Správně! Pokusů: %1.</source>
        <translation>Correct! Attempts: %1.</translation>
    </message>
    <message>
        <source>Diagram počítá jinak než správný:</source>
        <translation>The flowchart computes differently from the correct one:</translation>
    </message>
</context>
<context>
    <name>ClassOverview</name>
    <message numerus="yes">
        <source>%n pokusů</source>
        <translation>
            <numerusform>%n attempt</numerusform>
            <numerusform>%n attempts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nápověd</source>
        <translation>
            <numerusform>%n hint</numerusform>
            <numerusform>%n hints</numerusform>
        </translation>
    </message>
    <message>
        <source>Nečitelný soubor „%1“: %2.</source>
        <translation>Unreadable file “%1”: %2.</translation>
    </message>
    <message>
        <source>Složku „%1“ nelze přečíst: %2.</source>
        <translation>The folder “%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>složka neexistuje</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>není to složka</source>
        <translation>it is not a folder</translation>
    </message>
    <message>
        <source>chybí právo ke čtení</source>
        <translation>there is no permission to read it</translation>
    </message>
    <message numerus="yes">
        <source>%1: nalezena na %2. pokus (%n nápověd)</source>
        <extracomment>%1 the fault&apos;s name (&quot;neostré porovnání&quot;), %2 the attempt that found it</extracomment>
        <translation>
            <numerusform>%1: found on attempt %2 (%n hint)</numerusform>
            <numerusform>%1: found on attempt %2 (%n hints)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: nalezena na %2. pokus</source>
        <extracomment>%1 the fault&apos;s name (&quot;neostré porovnání&quot;), %2 the attempt that found it</extracomment>
        <translation>%1: found on attempt %2</translation>
    </message>
    <message>
        <source>%1: nenalezena (%2)</source>
        <extracomment>%1 the fault&apos;s name (&quot;neostré porovnání&quot;), %2 the attempts (&quot;3 pokusy&quot;)</extracomment>
        <translation>%1: not found (%2)</translation>
    </message>
    <message>
        <source>diagram: doplněn (%1)</source>
        <translation>flowchart: filled in (%1)</translation>
    </message>
    <message>
        <source>diagram: nedoplněn (%1)</source>
        <translation>flowchart: not filled in (%1)</translation>
    </message>
    <message>
        <source>program: složen (%1)</source>
        <translation>program: built (%1)</translation>
    </message>
    <message>
        <source>program: nesložen (%1)</source>
        <translation>program: not built (%1)</translation>
    </message>
    <message>
        <source>Lekce</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>Žák</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>Správně</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Odpovězeno</source>
        <translation>Answered</translation>
    </message>
    <message>
        <source>Ukázáno bez odpovědi</source>
        <translation>Shown without an answer</translation>
    </message>
    <message>
        <source>Chyby nalezené</source>
        <translation>Bugs found</translation>
    </message>
    <message>
        <source>Chyby hledané</source>
        <translation>Bugs hunted</translation>
    </message>
    <message>
        <source>Hledání chyb</source>
        <translation>Bug hunts</translation>
    </message>
    <message>
        <source>Sestavení</source>
        <translation>Construction</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Soubor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>neostré porovnání</source>
        <translation>non-strict comparison</translation>
    </message>
    <message>
        <source>začátek nulou</source>
        <translation>starting with zero</translation>
    </message>
    <message>
        <source>cyklus do n - 1</source>
        <translation>loop to n - 1</translation>
    </message>
    <message>
        <source>pozice místo čísla</source>
        <translation>position instead of number</translation>
    </message>
    <message>
        <source>první číslo znovu v cyklu</source>
        <translation>first number again in the loop</translation>
    </message>
    <message>
        <source>Sezení</source>
        <translation>Sessions</translation>
    </message>
</context>
<context>
    <name>ClassResultsWindow</name>
    <message numerus="yes">
        <source>%n žáků</source>
        <translation>
            <numerusform>%n pupil</numerusform>
            <numerusform>%n pupils</numerusform>
        </translation>
    </message>
    <message>
        <source>(bez jména)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>%1 / %2, ukázáno %3</source>
        <translation>%1 / %2, shown %3</translation>
    </message>
    <message>
        <source>%1× %2 (správná)</source>
        <translation>%1× %2 (correct)</translation>
    </message>
    <message>
        <source>Lekce „%1“ (verze %2)</source>
        <translation>Lesson “%1” (version %2)</translation>
    </message>
    <message>
        <source>Lekce „%1“</source>
        <translation>Lesson “%1”</translation>
    </message>
    <message>
        <source>Žák</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>Správně / odpovězeno</source>
        <translation>Correct / answered</translation>
    </message>
    <message>
        <source>Hledání chyb</source>
        <translation>Bug hunts</translation>
    </message>
    <message>
        <source>Sestavení</source>
        <translation>Construction</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Výsledky třídy</source>
        <translation>Class results</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Otázka</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Nejčastější špatná odpověď</source>
        <translation>Most common wrong answer</translation>
    </message>
    <message>
        <source>Chyba v úvaze</source>
        <translation>Mistake in reasoning</translation>
    </message>
    <message>
        <source>nikdo neodpověděl špatně</source>
        <translation>nobody answered wrong</translation>
    </message>
    <message>
        <source>Nečitelné soubory: %1 (jejich jména jsou v okně Výsledky třídy).</source>
        <translation>Unreadable files: %1 (their names are in the Class results window).</translation>
    </message>
    <message>
        <source>Nejčastější špatné odpovědi</source>
        <translation>Most common wrong answers</translation>
    </message>
    <message>
        <source>Žáci, kteří se na stránku nevešli: %1 (všechny žáky má CSV).</source>
        <translation>Pupils who did not fit on the page: %1 (the CSV has all pupils).</translation>
    </message>
    <message>
        <source>Otázky, které se na stránku nevešly: %1 (všechny ukazuje okno Výsledky třídy).</source>
        <translation>Questions that did not fit on the page: %1 (the Class results window shows them all).</translation>
    </message>
    <message>
        <source>Složka s výsledky třídy</source>
        <translation>Folder with the class results</translation>
    </message>
    <message>
        <source>Uložit CSV</source>
        <translation>Save CSV</translation>
    </message>
    <message>
        <source>Tabulka CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Uložit PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Složka:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Jiná složka…</source>
        <translation>Other folder…</translation>
    </message>
    <message>
        <source>Nečitelné soubory</source>
        <translation>Unreadable files</translation>
    </message>
    <message>
        <source>Uložit CSV…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <source>Uložit PDF…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>žádná</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Soubor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Žáci: %1</source>
        <translation>Pupils: %1</translation>
    </message>
    <message>
        <source>Otázky</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Správná odpověď</source>
        <translation>Correct answer</translation>
    </message>
    <message>
        <source>Odpovědi</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Ukázáno</source>
        <translation>Shown</translation>
    </message>
    <message>
        <source>Otázky: %1</source>
        <translation>Questions: %1</translation>
    </message>
    <message>
        <source>Vyberte složku, do které žáci ukládají výsledky.</source>
        <translation>Choose the folder the pupils save their results to.</translation>
    </message>
    <message>
        <source>Čtu složku…</source>
        <translation>Reading the folder…</translation>
    </message>
    <message>
        <source>Ve složce zatím nejsou výsledky žádného žáka.</source>
        <translation>The folder holds no pupil&apos;s results yet.</translation>
    </message>
    <message>
        <source>Výsledky: %1.</source>
        <translation>Results: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Ve složce jsou výsledky %n různých lekcí; každá má své tabulky.</source>
        <translation>
            <numerusform>The folder holds the results of %n lesson; each has its own tables.</numerusform>
            <numerusform>The folder holds the results of %n different lessons; each has its own tables.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Přečteno bylo jen %n souborů, dalších %1 ne.</source>
        <translation>
            <numerusform>Only %n file was read, %1 more were not.</numerusform>
            <numerusform>Only %n files were read, %1 more were not.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tabulka uložena do „%1“.</source>
        <translation>Table saved to “%1”.</translation>
    </message>
    <message>
        <source>PDF se nepodařilo vytvořit.</source>
        <translation>The PDF could not be made.</translation>
    </message>
    <message>
        <source>Přehled uložen do „%1“.</source>
        <translation>Summary saved to “%1”.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n sezení)</source>
        <extracomment>%1 the pupil&apos;s name; the sessions they started under it</extracomment>
        <translation>
            <numerusform>%1 (%n session)</numerusform>
            <numerusform>%1 (%n sessions)</numerusform>
        </translation>
    </message>
    <message>
        <source>Sezení</source>
        <translation>Sessions</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>Otevřít lekci</source>
        <translation>Open lesson</translation>
    </message>
    <message>
        <source>Uložit lekci</source>
        <translation>Save lesson</translation>
    </message>
    <message>
        <source>Neznámá přípona; umím .png, .pdf, .gif a .html.</source>
        <translation>Unknown file type; I can write .png, .pdf, .gif and .html.</translation>
    </message>
    <message>
        <source>Podklady z výpočtu tu nelze vytvořit.</source>
        <translation>Handouts of the computation cannot be made here.</translation>
    </message>
    <message>
        <source>Uložit podklady</source>
        <translation>Save handouts</translation>
    </message>
    <message>
        <source>Čísla lekce chybu neprozradí: program s chybou na nich vypíše správný výsledek. Najde se na číslech z tlačítka „Zkusit na číslech…“.</source>
        <translation>The lesson&apos;s numbers do not give the bug away: the program with the bug writes the correct result on them. It shows on the numbers of the “Try on numbers…” button.</translation>
    </message>
    <message>
        <source>Spusťte „Animovaný výpočet“ a před každým rozhodnutím odpovězte na otázku.</source>
        <translation>Start “Animated run” and answer the question before each decision.</translation>
    </message>
    <message>
        <source>Spusťte některou ukázku tlačítkem vpravo dole.</source>
        <translation>Start one of the demonstrations with a button at the bottom right.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>lekce</source>
        <extracomment>The name the help gives the lesson file named on its own.</extracomment>
        <translation>lesson</translation>
    </message>
    <message>
        <source>Lekce připravená učitelem (soubor .lekce).</source>
        <translation>A lesson prepared by the teacher (a .lekce file).</translation>
    </message>
    <message>
        <source>[SOUBOR.lekce]</source>
        <translation>[FILE.lekce]</translation>
    </message>
    <message>
        <source>Algoritmus hledání maxima: výukový program o tom, jak najít největší z čísel.</source>
        <translation>Finding the Maximum: a teaching program about how to find the largest of a list of numbers.</translation>
    </message>
    <message>
        <source>seznam</source>
        <extracomment>The option&apos;s value in the help: --values &lt;seznam&gt;</extracomment>
        <translation>list</translation>
    </message>
    <message>
        <source>Vlastní čísla pro animovaný výpočet: %1 až %2 celých čísel od 0 do %3 oddělených čárkou, např. 5,3,9.</source>
        <translation>Custom numbers for the animated run: %1 to %2 whole numbers from 0 to %3 separated by commas, e.g. 5,3,9.</translation>
    </message>
    <message>
        <source>Semínko generátoru náhodných čísel: stejné semínko, stejná čísla.</source>
        <translation>Seed of the random number generator: the same seed, the same numbers.</translation>
    </message>
    <message>
        <source>Počet čísel (%1 až %2) pro výpočet na náhodných číslech.</source>
        <translation>Count of numbers (%1 to %2) for a run on random numbers.</translation>
    </message>
    <message>
        <source>Bez okna uloží soubor a skončí; přípona určí druh: .png obrázek okna, .pdf podklady (stránka na každý krok výpočtu), .gif animace výpočtu, .html webová stránka ke krokování výpočtu.</source>
        <translation>Saves a file without a window and exits; the extension decides the kind: .png a picture of the window, .pdf handouts (a page for each step of the run), .gif an animation of the run, .html a web page to step through the run.</translation>
    </message>
    <message>
        <source>soubor</source>
        <extracomment>The option&apos;s value in the help: --export &lt;soubor&gt;</extracomment>
        <translation>file</translation>
    </message>
    <message>
        <source>Krok výpočtu, po kterém export do .png zachytí okno (výchozí: konec výpočtu).</source>
        <translation>The step of the run after which the .png export captures the window (default: the end of the run).</translation>
    </message>
    <message>
        <source>Zvětšení okna v procentech (%1 až %2), pro projektor; platí i pro export do .png a .gif.</source>
        <translation>Zoom of the window in percent (%1 to %2), for the projector; also applies to exports to .png and .gif.</translation>
    </message>
    <message>
        <source>procenta</source>
        <extracomment>The option&apos;s value in the help: --zoom &lt;procenta&gt;</extracomment>
        <translation>percent</translation>
    </message>
    <message>
        <source>Předpovídání: před každým rozhodnutím výpočtu otázka pro třídu; s --export do .pdf pracovní list.</source>
        <translation>Predictions: a question for the class before each decision of the computation; with --export to .pdf, a worksheet.</translation>
    </message>
    <message>
        <source>Úloha: max (největší číslo, výchozí), min (nejmenší číslo), index (pozice největšího čísla), min-index (pozice nejmenšího čísla).</source>
        <translation>Task: max (the largest number, default), min (the smallest number), index (the position of the largest number), min-index (the position of the smallest number).</translation>
    </message>
    <message>
        <source>úloha</source>
        <extracomment>The option&apos;s value in the help: --task &lt;úloha&gt;</extracomment>
        <translation>task</translation>
    </message>
    <message>
        <source>Změnit program: žáci mění místa programu (porovnání, první hodnotu, cyklus …) a zkoušejí, co změna udělá.</source>
        <translation>Change program: pupils change places in the program (the comparison, the first value, the loop …) and try out what the change does.</translation>
    </message>
    <message>
        <source>Najdi chybu: program s jednou chybou z katalogu (%1), kterou třída hledá; random nebo bez jména vybere chybu program sám.</source>
        <extracomment>%1: the catalogue&apos;s faults, &quot;compare-ge, start-zero, …&quot;</extracomment>
        <translation>Find the bug: a program with one bug from the catalog (%1) for the class to find; with random or without a name the program picks the bug itself.</translation>
    </message>
    <message>
        <source>chyba</source>
        <extracomment>The option&apos;s value in the help: --fault &lt;chyba&gt;</extracomment>
        <translation>bug</translation>
    </message>
    <message>
        <source>Žáci skládají algoritmus: %1 (Slož program) zamíchané řádky programu, mezi nimiž jsou rušivé řádky, do správného pořadí; %2 (Doplň diagram) texty do prázdných bloků diagramu.</source>
        <extracomment>%1 and %2: the option&apos;s values, &quot;program&quot; and &quot;chart&quot;</extracomment>
        <translation>Pupils put the algorithm together: %1 (Build the program) the shuffled lines of the program, with distractor lines among them, in the right order; %2 (Fill in the flowchart) texts into the empty blocks of the flowchart.</translation>
    </message>
    <message>
        <source>režim</source>
        <extracomment>The option&apos;s value in the help: --construct &lt;režim&gt;</extracomment>
        <translation>mode</translation>
    </message>
    <message>
        <source>Komentář ke krokům: v poznámkách věta o tom, co právě provedený krok výpočtu udělal.</source>
        <translation>Step comments: a sentence in the notes on what the step of the computation just taken did.</translation>
    </message>
    <message>
        <source>Jazyk programu: %1. Bez této volby platí jazyk lekce nebo výchozí nastavení školy, jinak jazyk systému.</source>
        <extracomment>%1: the languages&apos; keys, &quot;cs, sk nebo en&quot;</extracomment>
        <translation>The program&apos;s language: %1. Without this option the lesson&apos;s language or the school&apos;s defaults apply, otherwise the system&apos;s language.</translation>
    </message>
    <message>
        <source>jazyk</source>
        <extracomment>The option&apos;s value in the help: --lang &lt;jazyk&gt;</extracomment>
        <translation>language</translation>
    </message>
    <message>
        <source>Nečekaný argument „%1“.</source>
        <translation>Unexpected argument “%1”.</translation>
    </message>
    <message>
        <source>--seed: „%1“ není celé číslo od 0 do %2.</source>
        <translation>--seed: “%1” is not a whole number from 0 to %2.</translation>
    </message>
    <message>
        <source>--n: „%1“ není celé číslo od %2 do %3.</source>
        <translation>--n: “%1” is not a whole number from %2 to %3.</translation>
    </message>
    <message>
        <source>--n %1 nesouhlasí s počtem čísel v --values (%2).</source>
        <translation>--n %1 does not match the count of numbers in --values (%2).</translation>
    </message>
    <message>
        <source>--step: „%1“ není nezáporné celé číslo.</source>
        <translation>--step: “%1” is not a non-negative whole number.</translation>
    </message>
    <message>
        <source>--zoom: „%1“ není celé číslo od %2 do %3 (procent).</source>
        <translation>--zoom: “%1” is not a whole number from %2 to %3 (percent).</translation>
    </message>
    <message>
        <source>--task: „%1“ není úloha; platí %2.</source>
        <extracomment>%2: the tasks&apos; keys, &quot;max, min, index nebo min-index&quot;</extracomment>
        <translation>--task: “%1” is not a task; use %2.</translation>
    </message>
    <message>
        <source>--fault: „%1“ není chyba z katalogu; platí %2 nebo %3.</source>
        <extracomment>%2: the catalogue&apos;s faults, &quot;compare-ge, start-zero, …&quot;; %3: &quot;random&quot;</extracomment>
        <translation>--fault: “%1” is not a bug from the catalog; use %2 or %3.</translation>
    </message>
    <message>
        <source>--construct: „%1“ není režim skládání; platí %2 nebo %3.</source>
        <translation>--construct: “%1” is not a puzzle mode; use %2 or %3.</translation>
    </message>
    <message>
        <source>--lang: „%1“ není jazyk programu; platí %2.</source>
        <extracomment>%2: the languages&apos; keys, &quot;cs, sk nebo en&quot;</extracomment>
        <translation>--lang: “%1” is not a language of the program; use %2.</translation>
    </message>
    <message>
        <source>--export: chybí jméno souboru.</source>
        <translation>--export: the file name is missing.</translation>
    </message>
    <message>
        <source>--step platí jen s --export.</source>
        <translation>--step works only with --export.</translation>
    </message>
</context>
<context>
    <name>CreditTicker</name>
    <message>
        <source>Hledání maxima, 2026</source>
        <extracomment>fixed: 20 characters at most, one per 8 px at the window&apos;s bottom right</extracomment>
        <translation>Finding the Maximum</translation>
    </message>
</context>
<context>
    <name>Exercises</name>
    <message>
        <source>%1 změněno na %2</source>
        <translation>%1 changed to %2</translation>
    </message>
    <message>
        <source>Řádek %1 je v pořádku. (%2)</source>
        <translation>Line %1 is fine. (%2)</translation>
    </message>
    <message>
        <source>Správně! %1.</source>
        <translation>Correct! %1.</translation>
    </message>
    <message>
        <source>přesunuto na %1. místo</source>
        <translation>moved to place %1</translation>
    </message>
    <message>
        <source>odloženo: %1</source>
        <translation>set aside: %1</translation>
    </message>
    <message>
        <source>vráceno na %1. místo</source>
        <translation>put back at place %1</translation>
    </message>
    <message>
        <source>Nápověda: %1. řádek není na svém místě.</source>
        <translation>Hint: line %1 is not in its place.</translation>
    </message>
    <message>
        <source>Nápověda: všechny řádky jsou na svém místě.</source>
        <translation>Hint: all lines are in their places.</translation>
    </message>
    <message>
        <source>blok %1 prázdný</source>
        <translation>block %1 empty</translation>
    </message>
    <message>
        <source>blok %1: %2</source>
        <translation>block %1: %2</translation>
    </message>
    <message>
        <source>Najděte v programu chybu: vyzkoušejte ho na různých číslech („Zkusit na číslech…“), pak vyberte řádek a stiskněte „Tady je chyba“.</source>
        <translation>Find the bug in the program: try it on different numbers (“Try on numbers…”), then choose a line and press “Here&apos;s the bug”.</translation>
    </message>
    <message>
        <source>Seřaďte řádky programu a stiskněte „Zkontrolovat“.</source>
        <translation>Put the program&apos;s lines in order and press “Check”.</translation>
    </message>
    <message>
        <source>Doplňte prázdné bloky diagramu a stiskněte „Zkontrolovat“.</source>
        <translation>Fill in the flowchart&apos;s empty blocks and press “Check”.</translation>
    </message>
    <message>
        <source>Změňte program v panelu a porovnejte ho se správným.</source>
        <translation>Change the program in the panel and compare it with the correct one.</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Neostré porovnání vezme i číslo rovné tomu, které už program má: ze stejných čísel pak najde pozici posledního místo prvního. Hodnotu to nezmění, pozici ano.</source>
        <translation>A comparison that is not strict also takes a number equal to the one the program already has: of equal numbers it then finds the position of the last instead of the first. The value stays the same, the position does not.</translation>
    </message>
    <message>
        <source>Začít nulou místo prvního čísla: cyklus začíná až od p[2], takže p[1] program vůbec neporovná. Při hledání minima je navíc nula menší nebo rovna každému číslu od 0 do 99 a žádné ji nenahradí.</source>
        <translation>Starting with zero instead of the first number: the loop starts only at p[2], so the program never compares p[1]. When finding the minimum, zero is also less than or equal to every number from 0 to 99, and none replaces it.</translation>
    </message>
    <message>
        <source>Cyklus do n - 1 skončí o krok dřív: poslední číslo p[n] program vůbec neporovná.</source>
        <translation>A loop to n - 1 ends a step early: the program never compares the last number p[n].</translation>
    </message>
    <message>
        <source>Příkaz %1 := i uloží do %1 pozici místo čísla; další čísla se pak porovnávají s pozicí.</source>
        <extracomment>%1 the variable kept, max or min</extracomment>
        <translation>The statement %1 := i stores a position in %1 instead of a number; the next numbers are then compared with a position.</translation>
    </message>
    <message>
        <source>Příkaz %1 := p[1] na začátku cyklu v každém kroku zapomene, co program už našel: porovnává se pak jen s prvním číslem.</source>
        <extracomment>%1 the variable kept, max or min</extracomment>
        <translation>The statement %1 := p[1] at the start of the loop forgets in every step what the program has found: it then compares only with the first number.</translation>
    </message>
    <message>
        <source>Chybu %1 v úloze „%2“ žádná čísla neprozradí: program i s ní vypíše správný výsledek. Ukážou ji úlohy %3.</source>
        <extracomment>%1 the fault&apos;s key, %2 the task&apos;s name, %3 the tasks&apos; names where it shows, &quot;„Pozice maxima“, „Pozice minima“&quot;</extracomment>
        <translation>No numbers give bug %1 away in the task “%2”: the program writes the correct result even with it. The tasks %3 show it.</translation>
    </message>
    <message>
        <source>„%1“</source>
        <extracomment>a task&apos;s name in the language&apos;s quotation marks</extracomment>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>FaultHunt</name>
    <message>
        <source>Nalezeno na %1. pokus</source>
        <translation>Found on attempt %1</translation>
    </message>
    <message>
        <source>Ukázáno bez hádání</source>
        <translation>Shown without guessing</translation>
    </message>
    <message numerus="yes">
        <source>Ukázáno po %n pokusech</source>
        <translation>
            <numerusform>Shown after %n attempt</numerusform>
            <numerusform>Shown after %n attempts</numerusform>
        </translation>
    </message>
    <message>
        <source>Hledá se</source>
        <translation>Searching</translation>
    </message>
    <message>
        <source>Hledá se, pokusů: %1</source>
        <translation>Searching, attempts: %1</translation>
    </message>
    <message>
        <source>Chyba je na řádku %1: %2</source>
        <translation>The bug is on line %1: %2</translation>
    </message>
    <message>
        <source>Správně: %1</source>
        <translation>Correct: %1</translation>
    </message>
    <message>
        <source>Prozradí ji čísla „%1“ (%2): správný program vypíše %3, tento %4.</source>
        <translation>The numbers “%1” (%2) give it away: the correct program writes %3, this one %4.</translation>
    </message>
</context>
<context>
    <name>FaultPanel</name>
    <message>
        <source>Najdi chybu</source>
        <extracomment>fixed: 123 px, bold</extracomment>
        <translation>Find the bug</translation>
    </message>
    <message>
        <source>V programu je jedna chyba. Spusťte ho na různých číslech, pak vyberte řádek s chybou.</source>
        <translation>The program has one bug. Run it on different numbers, then choose the line with the bug.</translation>
    </message>
    <message>
        <source>Řádky programu</source>
        <translation>Lines of the program</translation>
    </message>
    <message>
        <source>Tady je chyba</source>
        <extracomment>fixed: 121 px</extracomment>
        <translation>Here&apos;s the bug</translation>
    </message>
    <message>
        <source>Ukázat chybu</source>
        <extracomment>fixed: 121 px</extracomment>
        <translation>Show the bug</translation>
    </message>
    <message>
        <source>řádek %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>Zkusit na číslech…</source>
        <extracomment>fixed: 121 px; opens &quot;Porovnat se správným&quot; for the program with the fault</extracomment>
        <translation>Try on numbers…</translation>
    </message>
    <message>
        <source>Program s chybou a správný program na číslech, která chyby prozrazují</source>
        <translation>The program with the bug and the correct program on numbers that give bugs away</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Soubor %1 nelze zapsat: %2</source>
        <translation>File %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Obrázek okna se nepodařilo převést do PNG.</source>
        <translation>The window picture could not be converted to PNG.</translation>
    </message>
</context>
<context>
    <name>Flowchart</name>
    <message>
        <source>vypiš %1.</source>
        <extracomment>fixed: 65 px, inside the output block; %1 is max, min, k, p[n] or i</extracomment>
        <translation>write %1.</translation>
    </message>
    <message>
        <source>Načti
hodnoty</source>
        <extracomment>fixed: 65 px a line; the subroutine block&apos;s first two lines, over &quot;pole_cisel&quot;</extracomment>
        <translation>Read
values</translation>
    </message>
    <message>
        <source> konec cyklu</source>
        <extracomment>fixed: 63 px with the leading blank, inside the hexagon; leave the blank out where it does not fit</extracomment>
        <translation> end of loop</translation>
    </message>
    <message>
        <source>    začátek</source>
        <extracomment>fixed: 63 px with the leading blanks, inside the start oval; the blanks centre the word</extracomment>
        <translation>      start</translation>
    </message>
    <message>
        <source>     konec</source>
        <extracomment>fixed: 63 px with the leading blanks, inside the end oval; the blanks centre the word</extracomment>
        <translation>       end</translation>
    </message>
    <message>
        <source>ano</source>
        <extracomment>fixed: the decision&apos;s exit downwards, 55 px up to the line of the other exit</extracomment>
        <translation>yes</translation>
    </message>
    <message>
        <source>ne</source>
        <extracomment>fixed: the decision&apos;s exit to the right, over its line, about 20 px</extracomment>
        <translation>no</translation>
    </message>
    <message>
        <source>Načti
číslo</source>
        <extracomment>fixed: 65 px a line; the subroutine block&apos;s first two lines, over &quot;cti_cislo(x)&quot;</extracomment>
        <translation>Read
a number</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Příručka</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Příručka pro učitele</source>
        <translation>Guide for teachers</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>Krok %1</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>blok %1</source>
        <translation>block %1</translation>
    </message>
    <message>
        <source>žádný blok</source>
        <translation>no block</translation>
    </message>
    <message>
        <source>řádek %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>žádný řádek</source>
        <translation>no line</translation>
    </message>
    <message>
        <source>podmínka: %1</source>
        <translation>condition: %1</translation>
    </message>
    <message>
        <source>Odpověď: ______</source>
        <translation>Answer: ______</translation>
    </message>
    <message>
        <source>Správná odpověď je %1</source>
        <translation>The correct answer is %1</translation>
    </message>
    <message>
        <source>Otázka %1</source>
        <translation>Question %1</translation>
    </message>
    <message>
        <source>Hledání maxima</source>
        <translation>Finding the maximum</translation>
    </message>
    <message>
        <source>Hledání minima</source>
        <translation>Finding the minimum</translation>
    </message>
    <message>
        <source>Hledání pozice maxima</source>
        <translation>Finding the position of the maximum</translation>
    </message>
    <message>
        <source>Hledání pozice minima</source>
        <translation>Finding the position of the minimum</translation>
    </message>
    <message>
        <source>%1 · čísla %2</source>
        <translation>%1 · numbers %2</translation>
    </message>
    <message>
        <source>Řešení</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Najdi chybu · řešení</source>
        <translation>Find the bug · solution</translation>
    </message>
    <message>
        <source>Najdi chybu · řešení · %1</source>
        <translation>Find the bug · solution · %1</translation>
    </message>
    <message>
        <source>V programu je jedna chyba. Běh %1 na číslech %2: program vypsal %3.</source>
        <translation>The program has one bug. Run %1 on the numbers %2: the program wrote %3.</translation>
    </message>
    <message>
        <source>Na kterém řádku je chyba? ______</source>
        <translation>Which line has the bug? ______</translation>
    </message>
    <message>
        <source>Najdi chybu · běh %1</source>
        <translation>Find the bug · run %1</translation>
    </message>
    <message>
        <source>%1 · n = %2</source>
        <translation>%1 · n = %2</translation>
    </message>
    <message>
        <source>Slož program · rozstříhej a slož</source>
        <translation>Build the program · cut out and put in order</translation>
    </message>
    <message>
        <source>Řádky programu jsou zamíchané. Rozstříhej je podél čárkovaných čar a slož program, který najde, co úloha „%1“ hledá. Některé řádky do programu nepatří.</source>
        <translation>The program&apos;s lines are shuffled. Cut them out along the dashed lines and put together the program that finds what the task “%1” looks for. Some lines do not belong in the program.</translation>
    </message>
    <message>
        <source>Slož program · řešení</source>
        <translation>Build the program · solution</translation>
    </message>
    <message>
        <source>Řádky, které do programu nepatří: %1.</source>
        <translation>Lines that do not belong in the program: %1.</translation>
    </message>
    <message>
        <source>„%1“</source>
        <extracomment>A text of the chart quoted, in the language&apos;s quotation marks.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Doplň diagram · dopiš texty do prázdných bloků</source>
        <translation>Fill in the flowchart · write the texts into the empty blocks</translation>
    </message>
    <message>
        <source>Do každého očíslovaného prázdného bloku napiš jeden z textů vpravo tak, aby diagram našel, co úloha „%1“ hledá. Některé texty do diagramu nepatří.</source>
        <translation>In each numbered empty block, write one of the texts on the right so that the flowchart finds what the task “%1” looks for. Some texts do not belong in the flowchart.</translation>
    </message>
    <message>
        <source>Texty:</source>
        <translation>Texts:</translation>
    </message>
    <message>
        <source>blok %1: ______</source>
        <translation>block %1: ______</translation>
    </message>
    <message>
        <source>Doplň diagram · řešení</source>
        <translation>Fill in the flowchart · solution</translation>
    </message>
    <message>
        <source>Texty, které do diagramu nepatří: %1.</source>
        <translation>Texts that do not belong in the flowchart: %1.</translation>
    </message>
    <message>
        <source>Jméno: ________ Třída: ____ Datum: ______</source>
        <translation>Name: ________ Class: ____ Date: ______</translation>
    </message>
    <message>
        <source>strana %1 / %2</source>
        <translation>page %1 / %2</translation>
    </message>
    <message>
        <source>PDF se nepodařilo vytvořit.</source>
        <translation>The PDF could not be created.</translation>
    </message>
    <message>
        <source>GIF se nepodařilo vytvořit: %1</source>
        <translation>The GIF could not be created: %1</translation>
    </message>
    <message>
        <source>GIF se nepodařilo vytvořit (%1).</source>
        <translation>The GIF could not be created (%1).</translation>
    </message>
    <message>
        <source>GIF se nepodařilo dokončit: %1</source>
        <translation>The GIF could not be finished: %1</translation>
    </message>
    <message>
        <source>Algoritmus hledání maxima</source>
        <translation>Finding the Maximum</translation>
    </message>
    <message>
        <source>Algoritmus hledání maxima · %1</source>
        <translation>Finding the Maximum · %1</translation>
    </message>
    <message>
        <source>--export: neznámá přípona (žádná); umím .png, .pdf, .gif a .html.</source>
        <translation>--export: no extension; I can write .png, .pdf, .gif and .html.</translation>
    </message>
    <message>
        <source>--export: neznámá přípona „.%1“; umím .png, .pdf, .gif a .html.</source>
        <translation>--export: unknown extension “.%1”; I can write .png, .pdf, .gif and .html.</translation>
    </message>
</context>
<context>
    <name>ImageAccessible</name>
    <message>
        <source>zvýrazněno</source>
        <translation>highlighted</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>PageDown, šipka vpravo</source>
        <translation>PageDown, Right arrow</translation>
    </message>
    <message>
        <source>další krok (jako „Krok dál“)</source>
        <translation>next step (like the “Next step” button)</translation>
    </message>
    <message>
        <source>Další krok</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>PageUp, šipka vlevo</source>
        <translation>PageUp, Left arrow</translation>
    </message>
    <message>
        <source>předchozí krok</source>
        <translation>previous step</translation>
    </message>
    <message>
        <source>Předchozí krok</source>
        <translation>Previous step</translation>
    </message>
    <message>
        <source>pozastavit / pokračovat</source>
        <translation>pause / resume</translation>
    </message>
    <message>
        <source>Pozastavit</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pokračovat</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>spustit právě běžící ukázku znovu</source>
        <translation>restart the current demonstration</translation>
    </message>
    <message>
        <source>Spustit znovu</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Tvorba algoritmu</source>
        <translation>Algorithm design</translation>
    </message>
    <message>
        <source>Program v Delphi</source>
        <translation>Delphi program</translation>
    </message>
    <message>
        <source>Animovaný výpočet</source>
        <translation>Animated run</translation>
    </message>
    <message>
        <source>rychlá animace zapnout / vypnout</source>
        <translation>fast animation on / off</translation>
    </message>
    <message>
        <source>Rychlá animace</source>
        <translation>Fast animation</translation>
    </message>
    <message>
        <source>výrazné zvýraznění pro projektor zapnout / vypnout</source>
        <translation>high contrast for the projector on / off</translation>
    </message>
    <message>
        <source>Výrazné zvýraznění</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>předpovídání: před každým rozhodnutím výpočtu otázka pro třídu</source>
        <translation>predictions: a question for the class before each decision of the computation</translation>
    </message>
    <message>
        <source>Předpovídání</source>
        <translation>Predictions</translation>
    </message>
    <message>
        <source>komentář ke krokům: v poznámkách věta o tom, co krok výpočtu udělal</source>
        <translation>step comments: a sentence in the notes on what the computation&apos;s step did</translation>
    </message>
    <message>
        <source>Komentář ke krokům</source>
        <translation>Step comments</translation>
    </message>
    <message>
        <source>Úloha</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>úloha: %1 (dokola)</source>
        <translation>task: %1 (in turn)</translation>
    </message>
    <message>
        <source>změnit program: porovnání, první hodnotu, cyklus, co se uloží a co se vypíše</source>
        <translation>change program: the comparison, the first value, the loop, what is stored and what is written</translation>
    </message>
    <message>
        <source>Změnit program</source>
        <translation>Change program</translation>
    </message>
    <message>
        <source>najdi chybu: program s jednou schovanou chybou</source>
        <translation>find the bug: a program with one hidden bug</translation>
    </message>
    <message>
        <source>Najdi chybu</source>
        <translation>Find the bug</translation>
    </message>
    <message>
        <source>slož program: seřadit zamíchané řádky programu a zkontrolovat je během</source>
        <translation>build the program: put the shuffled lines in order and check them by running them</translation>
    </message>
    <message>
        <source>Slož program</source>
        <translation>Build the program</translation>
    </message>
    <message>
        <source>Doplň diagram</source>
        <translation>Fill in the flowchart</translation>
    </message>
    <message>
        <source>odpověď na otázku předpovídání</source>
        <translation>answer to the prediction question</translation>
    </message>
    <message>
        <source>průběh výpočtu (tabulka kroků)</source>
        <translation>trace table (a row for each step)</translation>
    </message>
    <message>
        <source>Průběh výpočtu</source>
        <translation>Trace table</translation>
    </message>
    <message>
        <source>vlastní čísla pro animovaný výpočet</source>
        <translation>custom numbers for the animated run</translation>
    </message>
    <message>
        <source>Vlastní čísla…</source>
        <translation>Custom numbers…</translation>
    </message>
    <message>
        <source>otevřít lekci (soubor .lekce)</source>
        <translation>open a lesson (.lekce file)</translation>
    </message>
    <message>
        <source>Otevřít lekci…</source>
        <translation>Open lesson…</translation>
    </message>
    <message>
        <source>uložit lekci: úlohu, čísla, předpovídání, zvětšení a co žáci nezmění</source>
        <translation>save a lesson: task, numbers, predictions, zoom and what pupils cannot change</translation>
    </message>
    <message>
        <source>Uložit lekci…</source>
        <translation>Save lesson…</translation>
    </message>
    <message>
        <source>výsledky třídy: odpovědi žáků ze složky výsledků lekce</source>
        <translation>class results: pupils&apos; answers from the lesson&apos;s results folder</translation>
    </message>
    <message>
        <source>Výsledky třídy</source>
        <translation>Class results</translation>
    </message>
    <message>
        <source>uložit podklady: obrázek (.png), stránky (.pdf), animaci (.gif)</source>
        <translation>save handouts: picture (.png), pages (.pdf), animation (.gif)</translation>
    </message>
    <message>
        <source>Uložit podklady…</source>
        <translation>Save handouts…</translation>
    </message>
    <message>
        <source>promítací režim: celá obrazovka, okno zvětšené na ni</source>
        <translation>projector view: full screen, the window enlarged to fill it</translation>
    </message>
    <message>
        <source>Promítací režim</source>
        <translation>Projector view</translation>
    </message>
    <message>
        <source>Ctrl + plus, Ctrl + minus</source>
        <translation>Ctrl + plus, Ctrl + minus</translation>
    </message>
    <message>
        <source>zvětšit, zmenšit (100–300 %)</source>
        <translation>zoom in, zoom out (100–300%)</translation>
    </message>
    <message>
        <source>Zvětšit</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zmenšit</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>původní velikost (100 %)</source>
        <translation>actual size (100%)</translation>
    </message>
    <message>
        <source>Původní velikost (100 %)</source>
        <translation>Actual size (100%)</translation>
    </message>
    <message>
        <source>ukončí promítací režim; v textovém poli nebo na posuvníku vrátí klávesy oknu</source>
        <translation>leaves projector view; in a text box or on the slider, gives the keys back to the window</translation>
    </message>
    <message>
        <source>tento přehled kláves</source>
        <translation>this list of keys</translation>
    </message>
    <message>
        <source>Klávesy</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Zamčeno v lekci</source>
        <translation>Locked by the lesson</translation>
    </message>
    <message>
        <source>šipka nahoru a dolů, Home, End, Enter</source>
        <translation>Up and Down arrows, Home, End, Enter</translation>
    </message>
    <message>
        <source>v seznamu panelu (Změnit program, Najdi chybu, Slož program, Doplň diagram) patří seznamu; ostatní klávesy platí i tam</source>
        <translation>in a panel&apos;s list (Change program, Find the bug, Build the program, Fill in the flowchart) belong to the list; every other key works there too</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>Klávesy</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Klávesa</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Co udělá</source>
        <translation>What it does</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Příručka</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Příručka pro učitele: co program ukazuje a jak s ním učit</source>
        <translation>Guide for teachers: what the program shows and how to teach with it</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>cs, sk nebo en</source>
        <translation>cs, sk or en</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>pole &quot;%1&quot; musí být celé číslo od %2 do %3</source>
        <extracomment>%1: the field&apos;s name in the file, such as &quot;zoom&quot;</extracomment>
        <translation>the field &quot;%1&quot; must be a whole number from %2 to %3</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být celé číslo od %2 do %3</source>
        <translation>the key &quot;%1&quot; must be a whole number from %2 to %3</translation>
    </message>
    <message>
        <source>chybí pole &quot;format&quot;</source>
        <translation>the field &quot;format&quot; is missing</translation>
    </message>
    <message>
        <source>chybí klíč &quot;format&quot;</source>
        <translation>the key &quot;format&quot; is missing</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být kladné celé číslo</source>
        <translation>the field &quot;%1&quot; must be a positive whole number</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být kladné celé číslo</source>
        <translation>the key &quot;%1&quot; must be a positive whole number</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být %2</source>
        <extracomment>%2: the allowed values, such as &quot;max&quot;, &quot;min&quot;, &quot;index&quot; nebo &quot;min-index&quot;</extracomment>
        <translation>the field &quot;%1&quot; must be %2</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být %2</source>
        <translation>the key &quot;%1&quot; must be %2</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být &quot;%2&quot; nebo &quot;%3&quot;</source>
        <translation>the field &quot;%1&quot; must be &quot;%2&quot; or &quot;%3&quot;</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být &quot;%2&quot; nebo &quot;%3&quot;</source>
        <translation>the key &quot;%1&quot; must be &quot;%2&quot; or &quot;%3&quot;</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být &quot;%2&quot;, &quot;%3&quot; nebo &quot;%4&quot;</source>
        <translation>the field &quot;%1&quot; must be &quot;%2&quot;, &quot;%3&quot; or &quot;%4&quot;</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být &quot;%2&quot;, &quot;%3&quot; nebo &quot;%4&quot;</source>
        <translation>the key &quot;%1&quot; must be &quot;%2&quot;, &quot;%3&quot; or &quot;%4&quot;</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být celé číslo od 0 do %2 (velké číslo zapište v uvozovkách)</source>
        <translation>the field &quot;%1&quot; must be a whole number from 0 to %2 (write a big number in quotes)</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být celé číslo od 0 do %2 (velké číslo zapište v uvozovkách)</source>
        <translation>the key &quot;%1&quot; must be a whole number from 0 to %2 (write a big number in quotes)</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být true nebo false</source>
        <translation>the field &quot;%1&quot; must be true or false</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být true nebo false</source>
        <translation>the key &quot;%1&quot; must be true or false</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být seznam %2 až %3 celých čísel od 0 do %4</source>
        <extracomment>%2 and %3: the fewest and the most numbers; %4: the largest number</extracomment>
        <translation>the field &quot;%1&quot; must be a list of %2 to %3 whole numbers from 0 to %4</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být seznam %2 až %3 celých čísel od 0 do %4</source>
        <translation>the key &quot;%1&quot; must be a list of %2 to %3 whole numbers from 0 to %4</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být seznam %2 až %3 celých čísel od 0 do %4 (je jich %5)</source>
        <extracomment>%5: how many numbers the list has</extracomment>
        <translation>the field &quot;%1&quot; must be a list of %2 to %3 whole numbers from 0 to %4 (%5 given)</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být seznam %2 až %3 celých čísel od 0 do %4 (je jich %5)</source>
        <translation>the key &quot;%1&quot; must be a list of %2 to %3 whole numbers from 0 to %4 (%5 given)</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být seznam %2 až %3 celých čísel od 0 do %4 (%5. je %6)</source>
        <extracomment>%5: the position of the first wrong item in the list, %6: that item</extracomment>
        <translation>the field &quot;%1&quot; must be a list of %2 to %3 whole numbers from 0 to %4 (item %5 is %6)</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být seznam %2 až %3 celých čísel od 0 do %4 (%5. je %6)</source>
        <translation>the key &quot;%1&quot; must be a list of %2 to %3 whole numbers from 0 to %4 (item %5 is %6)</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být objekt s volbami podle bodů, např. {&quot;compare&quot;: &quot;&gt;=&quot;, &quot;loop&quot;: &quot;1 to n&quot;}</source>
        <translation>the field &quot;%1&quot; must be an object with a choice for each point, e.g. {&quot;compare&quot;: &quot;&gt;=&quot;, &quot;loop&quot;: &quot;1 to n&quot;}</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být seznam dvojic bod: volba oddělených čárkou, např. compare: &gt;=, loop: 1 to n</source>
        <translation>the key &quot;%1&quot; must be a list of point: choice pairs separated by commas, e.g. compare: &gt;=, loop: 1 to n</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; obsahuje bod %2, ale měnit lze jen %3</source>
        <extracomment>%2: the point named, %3: the points that may be changed, &quot;compare, first, …&quot;</extracomment>
        <translation>the field &quot;%1&quot; contains the point %2, but only %3 can be changed</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; obsahuje bod %2, ale měnit lze jen %3</source>
        <translation>the key &quot;%1&quot; contains the point %2, but only %3 can be changed</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí mít u bodu &quot;%2&quot; jednu z voleb %3 (je %4)</source>
        <extracomment>%2: the point, %3: its choices, such as &quot;&gt;&quot;, &quot;&gt;=&quot;, &quot;&lt;&quot;, &quot;&lt;=&quot;; %4: the value given</extracomment>
        <translation>the field &quot;%1&quot; must have one of the choices %3 at the point &quot;%2&quot; (it is %4)</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí mít u bodu &quot;%2&quot; jednu z voleb %3 (je %4)</source>
        <translation>the key &quot;%1&quot; must have one of the choices %3 at the point &quot;%2&quot; (it is %4)</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být jméno chyby z katalogu (%2) nebo &quot;%3&quot;</source>
        <extracomment>%2: the catalogue&apos;s faults, &quot;compare-ge, start-zero, …&quot;; %3: &quot;random&quot;</extracomment>
        <translation>the field &quot;%1&quot; must be the name of a bug from the catalog (%2) or &quot;%3&quot;</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být jméno chyby z katalogu (%2) nebo &quot;%3&quot;</source>
        <translation>the key &quot;%1&quot; must be the name of a bug from the catalog (%2) or &quot;%3&quot;</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být cesta ke složce pro výsledky žáků, např. &quot;vysledky&quot;</source>
        <extracomment>&quot;vysledky&quot; is an example of a folder&apos;s name</extracomment>
        <translation>the field &quot;%1&quot; must be the path of a folder for the pupils&apos; results, e.g. &quot;results&quot;</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být cesta ke složce pro výsledky žáků, např. &quot;vysledky&quot;</source>
        <translation>the key &quot;%1&quot; must be the path of a folder for the pupils&apos; results, e.g. &quot;results&quot;</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být neprázdný seznam různých čísel bloků z %2</source>
        <extracomment>%2: the blocks that have a choice, &quot;3, 6, 7, 8, 10&quot;</extracomment>
        <translation>the field &quot;%1&quot; must be a non-empty list of different block numbers out of %2</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být neprázdný seznam různých čísel bloků z %2</source>
        <translation>the key &quot;%1&quot; must be a non-empty list of different block numbers out of %2</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být neprázdný seznam různých čísel bloků z %2 (%3. je %4)</source>
        <extracomment>%3: the position of the first wrong item in the list, %4: that item</extracomment>
        <translation>the field &quot;%1&quot; must be a non-empty list of different block numbers out of %2 (item %3 is %4)</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být neprázdný seznam různých čísel bloků z %2 (%3. je %4)</source>
        <translation>the key &quot;%1&quot; must be a non-empty list of different block numbers out of %2 (item %3 is %4)</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být seznam jmen z: %2</source>
        <extracomment>%2: the fields&apos; names, &quot;task, values, …&quot;</extracomment>
        <translation>the field &quot;%1&quot; must be a list of names out of: %2</translation>
    </message>
    <message>
        <source>klíč &quot;%1&quot; musí být seznam jmen z: %2</source>
        <translation>the key &quot;%1&quot; must be a list of names out of: %2</translation>
    </message>
    <message>
        <source>pole &quot;locked&quot; obsahuje %1, ale zamknout lze jen %2</source>
        <extracomment>%1: the name given, %2: the fields&apos; names, &quot;task, values, …&quot;</extracomment>
        <translation>the field &quot;locked&quot; contains %1, but only %2 can be locked</translation>
    </message>
    <message>
        <source>klíč &quot;locked&quot; obsahuje %1, ale zamknout lze jen %2</source>
        <translation>the key &quot;locked&quot; contains %1, but only %2 can be locked</translation>
    </message>
    <message>
        <source>pole &quot;values&quot; a &quot;seed&quot; se navzájem vylučují</source>
        <translation>the fields &quot;values&quot; and &quot;seed&quot; exclude each other</translation>
    </message>
    <message>
        <source>klíče &quot;values&quot; a &quot;seed&quot; se navzájem vylučují</source>
        <translation>the keys &quot;values&quot; and &quot;seed&quot; exclude each other</translation>
    </message>
    <message>
        <source>pole &quot;n&quot; (%1) nesouhlasí s počtem čísel &quot;values&quot; (%2)</source>
        <extracomment>%1: the value of &quot;n&quot;, %2: the count of the numbers in &quot;values&quot;</extracomment>
        <translation>the field &quot;n&quot; (%1) does not match the count of numbers in &quot;values&quot; (%2)</translation>
    </message>
    <message>
        <source>klíč &quot;n&quot; (%1) nesouhlasí s počtem čísel &quot;values&quot; (%2)</source>
        <translation>the key &quot;n&quot; (%1) does not match the count of numbers in &quot;values&quot; (%2)</translation>
    </message>
    <message>
        <source>je pro novější verzi programu (formát %1)</source>
        <translation>it is for a newer version of the program (format %1)</translation>
    </message>
    <message>
        <source>soubor je prázdný</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>obsah musí být jeden objekt JSON ve složených závorkách { }</source>
        <translation>the content must be one JSON object in curly braces { }</translation>
    </message>
    <message>
        <source>obsah není platný JSON: %1 na řádku %2 (bajt %3)</source>
        <extracomment>%1: what the JSON parser found wrong, %3: where, counted in bytes from 0</extracomment>
        <translation>the content is not valid JSON: %1 on line %2 (byte %3)</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze použít: %2.</source>
        <extracomment>%2: what is wrong with the file, as a clause</extracomment>
        <translation>File “%1” cannot be used: %2.</translation>
    </message>
    <message>
        <source>soubor neexistuje</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>je to složka, ne soubor</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>není to obyčejný soubor</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>soubor je větší než %1 KB</source>
        <translation>the file is larger than %1 KB</translation>
    </message>
    <message>
        <source>soubor nelze přečíst (%1)</source>
        <translation>the file cannot be read (%1)</translation>
    </message>
    <message>
        <source>Lekci nelze uložit do souboru „%1“: %2.</source>
        <translation>The lesson cannot be saved to the file “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>LessonLockDialog</name>
    <message>
        <source>Úloha</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Čísla</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Semínko náhodných čísel</source>
        <translation>Random seed</translation>
    </message>
    <message>
        <source>Počet čísel</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Předpovídání</source>
        <translation>Predictions</translation>
    </message>
    <message>
        <source>Zvětšení</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Výrazné zvýraznění</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>Rychlá animace</source>
        <translation>Fast animation</translation>
    </message>
    <message>
        <source>Změnit program (zapnout, vypnout)</source>
        <translation>Change program (on, off)</translation>
    </message>
    <message>
        <source>Změny programu</source>
        <translation>Program changes</translation>
    </message>
    <message>
        <source>Najdi chybu</source>
        <translation>Find the bug</translation>
    </message>
    <message>
        <source>Slož program, Doplň diagram</source>
        <translation>Build the program, Fill in the flowchart</translation>
    </message>
    <message>
        <source>Počet rušivých řádků a textů</source>
        <translation>Number of distractor lines and texts</translation>
    </message>
    <message>
        <source>Prázdné bloky diagramu</source>
        <translation>Empty flowchart blocks</translation>
    </message>
    <message>
        <source>Komentář ke krokům</source>
        <translation>Step comments</translation>
    </message>
    <message>
        <source>Složka výsledků</source>
        <translation>Results folder</translation>
    </message>
    <message>
        <source>Uložit lekci</source>
        <translation>Save lesson</translation>
    </message>
    <message>
        <source>Co žáci v otevřené lekci nebudou moci změnit:</source>
        <translation>What pupils will not be able to change in the opened lesson:</translation>
    </message>
    <message>
        <source>Zamčeno v otevřené lekci</source>
        <translation>Locked by the opened lesson</translation>
    </message>
    <message>
        <source>Uložit…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Složka, do které žáci ukládají výsledky:</source>
        <translation>Folder the pupils save their results to:</translation>
    </message>
    <message>
        <source>žádná – výsledky se neukládají</source>
        <translation>none – results are not saved</translation>
    </message>
    <message>
        <source>Vybrat…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>Žádná</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Jméno a příjmení</source>
        <extracomment>fixed: 123 px, bold</extracomment>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Pod tímto jménem se uloží vaše výsledky z hodiny.</source>
        <translation>Your results from the lesson are saved under this name.</translation>
    </message>
    <message>
        <source>Začít</source>
        <extracomment>fixed: 121 px</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Napište své jméno.</source>
        <translation>Type your name.</translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>míček %1</source>
        <extracomment>a ball for screen readers; %1 its number or the variable max (min)</extracomment>
        <translation>ball %1</translation>
    </message>
    <message>
        <source>míček %1: %2</source>
        <extracomment>a ball for screen readers; %1 its number or the variable max (min), %2 the number written on it</extracomment>
        <translation>ball %1: %2</translation>
    </message>
    <message>
        <source>přiřazení %1</source>
        <extracomment>%1 the formulas the block writes, &quot;max := p[1]&quot;</extracomment>
        <translation>assignment %1</translation>
    </message>
    <message>
        <source>spojka %1</source>
        <extracomment>%1 the connector&apos;s number</extracomment>
        <translation>connector %1</translation>
    </message>
    <message>
        <source>začátek</source>
        <translation>start</translation>
    </message>
    <message>
        <source>podprogram Načti hodnoty pole_cisel</source>
        <translation>subroutine Read values pole_cisel</translation>
    </message>
    <message>
        <source>začátek cyklu %1</source>
        <extracomment>%1 the loop&apos;s head, &quot;i := 2 to 7&quot;</extracomment>
        <translation>loop start %1</translation>
    </message>
    <message>
        <source>rozhodování %1</source>
        <extracomment>%1 the comparison, &quot;p[i] &gt; max&quot;</extracomment>
        <translation>decision %1</translation>
    </message>
    <message>
        <source>konec cyklu</source>
        <translation>end of loop</translation>
    </message>
    <message>
        <source>výpis %1</source>
        <extracomment>%1 the variable written: max, min, k, p[n] or i</extracomment>
        <translation>output %1</translation>
    </message>
    <message>
        <source>konec</source>
        <translation>end</translation>
    </message>
    <message>
        <source>blok %1: %2, změněno</source>
        <extracomment>a block for screen readers: %1 its number, %2 what it is</extracomment>
        <translation>block %1: %2, changed</translation>
    </message>
    <message>
        <source>blok %1: %2</source>
        <translation>block %1: %2</translation>
    </message>
    <message>
        <source>řádek %1: %2, změněno</source>
        <extracomment>a line of the listing for screen readers: %1 its number, %2 the line as the program writes it</extracomment>
        <translation>line %1: %2, changed</translation>
    </message>
    <message>
        <source>řádek %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>Žádná ukázka neběží.</source>
        <translation>No demonstration is running.</translation>
    </message>
    <message>
        <source>%1, krok %2.</source>
        <extracomment>%1 the demonstration&apos;s name, %2 the number of the step shown</extracomment>
        <translation>%1, step %2.</translation>
    </message>
    <message>
        <source>%1, krok %2: %3</source>
        <extracomment>%1 the demonstration&apos;s name, %2 the number of the step shown, %3 the step&apos;s sentence</extracomment>
        <translation>%1, step %2: %3</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message numerus="yes">
        <source>Zadejte %1 až %n celých čísel od 0 do %2.</source>
        <translation>
            <numerusform>Enter %1 to %n whole number from 0 to %2.</numerusform>
            <numerusform>Enter %1 to %n whole numbers from 0 to %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>„%1“ není celé číslo.</source>
        <translation>“%1” is not a whole number.</translation>
    </message>
    <message>
        <source>Číslo %1 je mimo rozsah 0 až %2.</source>
        <translation>The number %1 is outside the range 0 to %2.</translation>
    </message>
    <message numerus="yes">
        <source>Zadejte aspoň %n čísla, zadáno je %1.</source>
        <translation>
            <numerusform>Enter at least %n number, you entered %1.</numerusform>
            <numerusform>Enter at least %n numbers, you entered %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zadejte nejvýše %n čísel, zadáno je %1.</source>
        <translation>
            <numerusform>Enter at most %n number, you entered %1.</numerusform>
            <numerusform>Enter at most %n numbers, you entered %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OwnNumbersDialog</name>
    <message>
        <source>Vlastní čísla</source>
        <translation>Custom numbers</translation>
    </message>
    <message>
        <source>Čísla pro animovaný výpočet: %1 až %2 celých čísel od 0 do %3, oddělená mezerou nebo čárkou (například 5, 3, 9).</source>
        <translation>Numbers for the animated run: %1 to %2 whole numbers from 0 to %3, separated by spaces or commas (for example 5, 3, 9).</translation>
    </message>
    <message>
        <source>Připravená čísla…</source>
        <translation>Prepared numbers…</translation>
    </message>
    <message>
        <source>Připravená čísla</source>
        <translation>Prepared numbers</translation>
    </message>
    <message>
        <source>Použít</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Náhodná čísla</source>
        <translation>Random numbers</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Point</name>
    <message>
        <source>Porovnání</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>První hodnota</source>
        <translation>First value</translation>
    </message>
    <message>
        <source>Cyklus</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Nová hodnota</source>
        <translation>New value</translation>
    </message>
    <message>
        <source>Výpis</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Začátek těla cyklu</source>
        <translation>Start of the loop body</translation>
    </message>
</context>
<context>
    <name>Prediction</name>
    <message>
        <source>ukázáno</source>
        <translation>shown</translation>
    </message>
    <message>
        <source>%1, správně</source>
        <extracomment>%1 the letter of the answer chosen</extracomment>
        <translation>%1, correct</translation>
    </message>
    <message>
        <source>%1, chyba</source>
        <translation>%1, wrong</translation>
    </message>
    <message>
        <source>Správně %1 z %2</source>
        <extracomment>%1 the answers right, %2 the answers given</extracomment>
        <translation>%1 of %2 correct</translation>
    </message>
    <message>
        <source>Správně. %1</source>
        <extracomment>%1 the sentence that explains the step</extracomment>
        <translation>Correct. %1</translation>
    </message>
    <message>
        <source>Chyba. Správná odpověď je %1 %2</source>
        <extracomment>%1 the right answer, &quot;B: Ne, není větší.&quot;, %2 the sentence that explains the step</extracomment>
        <translation>Wrong. The correct answer is %1 %2</translation>
    </message>
    <message>
        <source>Správná odpověď je %1 %2</source>
        <extracomment>%1 the right answer, &quot;B: Ne, není větší.&quot;, %2 the sentence that explains the step</extracomment>
        <translation>The correct answer is %1 %2</translation>
    </message>
</context>
<context>
    <name>PreparedNumbers</name>
    <message>
        <source>Nejmenší na začátku</source>
        <translation>Smallest first</translation>
    </message>
    <message>
        <source>Největší na začátku</source>
        <translation>Largest first</translation>
    </message>
    <message>
        <source>Nejmenší na konci</source>
        <translation>Smallest last</translation>
    </message>
    <message>
        <source>Největší na konci</source>
        <translation>Largest last</translation>
    </message>
    <message>
        <source>Všechna stejná</source>
        <translation>All equal</translation>
    </message>
    <message>
        <source>Dvě stejná nejmenší</source>
        <translation>Two equal smallest</translation>
    </message>
    <message>
        <source>Dvě stejná největší</source>
        <translation>Two equal largest</translation>
    </message>
    <message>
        <source>Vzestupně</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>Sestupně</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Zamíchaná</source>
        <translation>Shuffled</translation>
    </message>
</context>
<context>
    <name>ProgramWalkthrough</name>
    <message>
        <source>Program v Delphi</source>
        <extracomment>fixed: the demonstration&apos;s button, 105 px</extracomment>
        <translation>Delphi program</translation>
    </message>
    <message>
        <source>Spustí procházení programu řádek po řádku</source>
        <translation>Starts going through the program line by line</translation>
    </message>
    <message>
        <source>Další krok programu v Delphi</source>
        <translation>Next step of the Delphi program</translation>
    </message>
</context>
<context>
    <name>PupilResults</name>
    <message>
        <source>%1. položka pole &quot;%2&quot;: %3</source>
        <translation>item %1 of the field &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot;: %2</source>
        <translation>the field &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>chybí pole &quot;%1&quot;</source>
        <translation>the field &quot;%1&quot; is missing</translation>
    </message>
    <message numerus="yes">
        <source>pole &quot;%1&quot; musí být text do %n znaků</source>
        <translation>
            <numerusform>the field &quot;%1&quot; must be text of at most %n character</numerusform>
            <numerusform>the field &quot;%1&quot; must be text of at most %n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>pole &quot;%1&quot; musí být text od 1 do %n znaků</source>
        <translation>
            <numerusform>the field &quot;%1&quot; must be text of 1 to %n character</numerusform>
            <numerusform>the field &quot;%1&quot; must be text of 1 to %n characters</numerusform>
        </translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být celé číslo od %2 do %3</source>
        <translation>the field &quot;%1&quot; must be a whole number from %2 to %3</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být true nebo false</source>
        <translation>the field &quot;%1&quot; must be true or false</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být datum a čas podle ISO 8601 v UTC, např. 2025-03-04T08:15:00Z</source>
        <translation>the field &quot;%1&quot; must be a date and time in ISO 8601 in UTC, e.g. 2025-03-04T08:15:00Z</translation>
    </message>
    <message numerus="yes">
        <source>pole &quot;%1&quot; musí být seznam nejvýše %n objektů</source>
        <translation>
            <numerusform>the field &quot;%1&quot; must be a list of at most %n object</numerusform>
            <numerusform>the field &quot;%1&quot; must be a list of at most %n objects</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. položka pole &quot;%2&quot; musí být objekt</source>
        <translation>item %1 of the field &quot;%2&quot; must be an object</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být objekt</source>
        <translation>the field &quot;%1&quot; must be an object</translation>
    </message>
    <message>
        <source>odpověď ukázaná bez odpovědi (&quot;revealed&quot;: true) nemá &quot;choice&quot; ani &quot;right&quot;: true</source>
        <translation>an answer shown without one (&quot;revealed&quot;: true) has neither &quot;choice&quot; nor &quot;right&quot;: true</translation>
    </message>
    <message>
        <source>chybí odpověď: &quot;choice&quot; je prázdné a &quot;revealed&quot; je false</source>
        <translation>the answer is missing: &quot;choice&quot; is empty and &quot;revealed&quot; is false</translation>
    </message>
    <message>
        <source>&quot;right&quot; je true, ale &quot;choice&quot; není &quot;rightAnswer&quot;</source>
        <translation>&quot;right&quot; is true, but &quot;choice&quot; is not &quot;rightAnswer&quot;</translation>
    </message>
    <message>
        <source>&quot;right&quot; je false, ale &quot;choice&quot; je &quot;rightAnswer&quot;</source>
        <translation>&quot;right&quot; is false, but &quot;choice&quot; is &quot;rightAnswer&quot;</translation>
    </message>
    <message>
        <source>&quot;mistake&quot; patří jen ke špatné odpovědi</source>
        <translation>&quot;mistake&quot; belongs to a wrong answer only</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být jméno chyby z katalogu (%2)</source>
        <translation>the field &quot;%1&quot; must be the name of a bug in the catalog (%2)</translation>
    </message>
    <message>
        <source>nalezená chyba musí mít &quot;foundOn&quot; od 1 do &quot;attempts&quot; (%1)</source>
        <translation>a bug found must have &quot;foundOn&quot; from 1 to &quot;attempts&quot; (%1)</translation>
    </message>
    <message>
        <source>nenalezená chyba musí mít &quot;foundOn&quot; 0</source>
        <translation>a bug not found must have &quot;foundOn&quot; 0</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být &quot;%2&quot; nebo &quot;%3&quot;</source>
        <translation>the field &quot;%1&quot; must be &quot;%2&quot; or &quot;%3&quot;</translation>
    </message>
    <message>
        <source>složené musí mít aspoň jeden pokus (&quot;attempts&quot;)</source>
        <translation>one put together must have at least one attempt (&quot;attempts&quot;)</translation>
    </message>
    <message>
        <source>není to soubor s výsledky žáka (chybí &quot;kind&quot;: &quot;%1&quot;)</source>
        <translation>it is not a pupil&apos;s results file (&quot;kind&quot;: &quot;%1&quot; is missing)</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být kladné celé číslo</source>
        <translation>the field &quot;%1&quot; must be a positive whole number</translation>
    </message>
    <message>
        <source>soubor má novější formát (%1), než umí tato verze programu (%2)</source>
        <translation>the file has a newer format (%1) than this version of the program can read (%2)</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být UUID, např. 0f8fad5b-d9cb-469f-a165-70867728950e</source>
        <translation>the field &quot;%1&quot; must be a UUID, e.g. 0f8fad5b-d9cb-469f-a165-70867728950e</translation>
    </message>
    <message>
        <source>pole &quot;%1&quot; musí být 64 šestnáctkových číslic (malými písmeny)</source>
        <translation>the field &quot;%1&quot; must be 64 hexadecimal digits (in lowercase)</translation>
    </message>
    <message>
        <source>konec (&quot;end&quot;) je před začátkem (&quot;start&quot;)</source>
        <translation>the end (&quot;end&quot;) is before the start (&quot;start&quot;)</translation>
    </message>
    <message>
        <source>soubor je větší než %1 KB</source>
        <translation>the file is larger than %1 KB</translation>
    </message>
    <message>
        <source>soubor je prázdný</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>obsah musí být jeden objekt JSON ve složených závorkách { }</source>
        <translation>the content must be one JSON object in curly braces { }</translation>
    </message>
    <message>
        <source>obsah není platný JSON (nedopsaný nebo poškozený soubor): %1 na řádku %2</source>
        <translation>the content is not valid JSON (an unfinished or damaged file): %1 on line %2</translation>
    </message>
    <message>
        <source>soubor neexistuje</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>je to složka, ne soubor</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>není to obyčejný soubor</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>soubor nelze přečíst (%1)</source>
        <translation>the file cannot be read (%1)</translation>
    </message>
    <message>
        <source>Výsledky nelze uložit do „%1“: %2.</source>
        <translation>Results cannot be saved to “%1”: %2.</translation>
    </message>
    <message>
        <source>složka neexistuje</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>není to složka</source>
        <translation>it is not a folder</translation>
    </message>
    <message>
        <source>soubor „%1“ nelze vytvořit (%2)</source>
        <translation>the file “%1” cannot be created (%2)</translation>
    </message>
    <message numerus="yes">
        <source>jméno „%1“ už má %n souborů</source>
        <translation>
            <numerusform>the name “%1” already has %n file</numerusform>
            <numerusform>the name “%1” already has %n files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Puzzle</name>
    <message>
        <source>Řádek %1: %2.</source>
        <translation>Line %1: %2.</translation>
    </message>
    <message>
        <source>Správně! Pokusů: %1, nápověd: %2.</source>
        <translation>Correct! Attempts: %1, hints: %2.</translation>
    </message>
    <message>
        <source>Program počítá jinak než správný:</source>
        <translation>The program computes differently from the correct one:</translation>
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
        <translation>Lines set aside</translation>
    </message>
</context>
<context>
    <name>PuzzleLines</name>
    <message>
        <source>Odloženo:</source>
        <translation>Set aside:</translation>
    </message>
    <message>
        <source>řádek %1 z %2: %3</source>
        <translation>line %1 of %2: %3</translation>
    </message>
</context>
<context>
    <name>PuzzlePanel</name>
    <message>
        <source>Slož program</source>
        <extracomment>fixed: 123 px, bold</extracomment>
        <translation>Build the program</translation>
    </message>
    <message>
        <source>Seřaďte řádky programu: ↑/↓ výběr, Alt+↑/↓ posun, Delete odloží řádek, Insert ho vrátí, Enter zkontroluje. Některé řádky do programu nepatří.</source>
        <translation>Put the program&apos;s lines in order: ↑/↓ select, Alt+↑/↓ move, Delete sets a line aside, Insert puts it back, Enter checks. Some lines do not belong in the program.</translation>
    </message>
    <message>
        <source>Zkontrolovat</source>
        <extracomment>fixed: 121 px</extracomment>
        <translation>Check</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <extracomment>fixed: 121 px</extracomment>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Odložit řádek</source>
        <extracomment>fixed: 121 px</extracomment>
        <translation>Set line aside</translation>
    </message>
    <message>
        <source>Vrátit řádek</source>
        <extracomment>fixed: 121 px</extracomment>
        <translation>Put line back</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Displays help on commandline options.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Displays help including Qt specific options.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Displays version information.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Missing value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unexpected value after &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QJsonParseError</name>
    <message>
        <source>garbage at the end of the document</source>
        <translation>garbage at the end of the document</translation>
    </message>
    <message>
        <source>too large document</source>
        <translation>too large document</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Je p[%1] = %2 větší než %3 = %4?</source>
        <extracomment>%1 i, %2 p[i], %3 the variable max or min, %4 its value</extracomment>
        <translation>Is p[%1] = %2 greater than %3 = %4?</translation>
    </message>
    <message>
        <source>Ano, je větší.</source>
        <translation>Yes, it is greater.</translation>
    </message>
    <message>
        <source>Ne, není větší.</source>
        <translation>No, it is not greater.</translation>
    </message>
    <message>
        <source>Je p[%1] = %2 větší nebo rovno %3 = %4?</source>
        <translation>Is p[%1] = %2 greater than or equal to %3 = %4?</translation>
    </message>
    <message>
        <source>Ano, je větší nebo rovno.</source>
        <translation>Yes, it is greater than or equal.</translation>
    </message>
    <message>
        <source>Ne, není větší nebo rovno.</source>
        <translation>No, it is not greater than or equal.</translation>
    </message>
    <message>
        <source>Je p[%1] = %2 menší než %3 = %4?</source>
        <translation>Is p[%1] = %2 less than %3 = %4?</translation>
    </message>
    <message>
        <source>Ano, je menší.</source>
        <translation>Yes, it is less.</translation>
    </message>
    <message>
        <source>Ne, není menší.</source>
        <translation>No, it is not less.</translation>
    </message>
    <message>
        <source>Je p[%1] = %2 menší nebo rovno %3 = %4?</source>
        <translation>Is p[%1] = %2 less than or equal to %3 = %4?</translation>
    </message>
    <message>
        <source>Ano, je menší nebo rovno.</source>
        <translation>Yes, it is less than or equal.</translation>
    </message>
    <message>
        <source>Ne, není menší nebo rovno.</source>
        <translation>No, it is not less than or equal.</translation>
    </message>
    <message>
        <source>p[%1] = %2 je větší než %3 = %4. Jaká bude nová hodnota k?</source>
        <extracomment>%1 i, %2 p[i], %3 the variable max or min, %4 its value</extracomment>
        <translation>p[%1] = %2 is greater than %3 = %4. What will the new value of k be?</translation>
    </message>
    <message>
        <source>p[%1] = %2 je větší než %3 = %4. Jaká bude nová hodnota %3?</source>
        <extracomment>%1 i, %2 p[i], %3 the variable max or min, %4 its value</extracomment>
        <translation>p[%1] = %2 is greater than %3 = %4. What will the new value of %3 be?</translation>
    </message>
    <message>
        <source>p[%1] = %2 je větší nebo rovno %3 = %4. Jaká bude nová hodnota k?</source>
        <translation>p[%1] = %2 is greater than or equal to %3 = %4. What will the new value of k be?</translation>
    </message>
    <message>
        <source>p[%1] = %2 je větší nebo rovno %3 = %4. Jaká bude nová hodnota %3?</source>
        <translation>p[%1] = %2 is greater than or equal to %3 = %4. What will the new value of %3 be?</translation>
    </message>
    <message>
        <source>p[%1] = %2 je menší než %3 = %4. Jaká bude nová hodnota k?</source>
        <translation>p[%1] = %2 is less than %3 = %4. What will the new value of k be?</translation>
    </message>
    <message>
        <source>p[%1] = %2 je menší než %3 = %4. Jaká bude nová hodnota %3?</source>
        <translation>p[%1] = %2 is less than %3 = %4. What will the new value of %3 be?</translation>
    </message>
    <message>
        <source>p[%1] = %2 je menší nebo rovno %3 = %4. Jaká bude nová hodnota k?</source>
        <translation>p[%1] = %2 is less than or equal to %3 = %4. What will the new value of k be?</translation>
    </message>
    <message>
        <source>p[%1] = %2 je menší nebo rovno %3 = %4. Jaká bude nová hodnota %3?</source>
        <translation>p[%1] = %2 is less than or equal to %3 = %4. What will the new value of %3 be?</translation>
    </message>
    <message>
        <source>porovnání obráceně</source>
        <translation>comparison reversed</translation>
    </message>
    <message>
        <source>stará pozice</source>
        <translation>old position</translation>
    </message>
    <message>
        <source>číslo místo pozice</source>
        <translation>number instead of position</translation>
    </message>
    <message>
        <source>počítání od nuly</source>
        <translation>counting from zero</translation>
    </message>
    <message>
        <source>stará hodnota</source>
        <translation>old value</translation>
    </message>
    <message>
        <source>poslední číslo</source>
        <translation>last number</translation>
    </message>
    <message>
        <source>první číslo</source>
        <translation>first number</translation>
    </message>
    <message>
        <source>nové číslo</source>
        <translation>new number</translation>
    </message>
    <message>
        <source>Konec cyklu: i = %1, n = %2. Proběhne cyklus ještě jednou?</source>
        <extracomment>%1 i, %2 n</extracomment>
        <translation>End of loop: i = %1, n = %2. Will the loop run once more?</translation>
    </message>
    <message>
        <source>Ano, znovu s i = %1.</source>
        <extracomment>%1 the next i</extracomment>
        <translation>Yes, again with i = %1.</translation>
    </message>
    <message>
        <source>Ne, cyklus končí.</source>
        <translation>No, the loop ends.</translation>
    </message>
    <message>
        <source>Jaké číslo program vypíše jako %1?</source>
        <extracomment>%1 the variable written: max, min, k, p[n] or i</extracomment>
        <translation>Which number will the program write as %1?</translation>
    </message>
    <message>
        <source>poslední ze stejných</source>
        <translation>last of the equal ones</translation>
    </message>
    <message>
        <source>poslední pozice</source>
        <translation>last position</translation>
    </message>
    <message>
        <source>druhé v pořadí</source>
        <translation>second in order</translation>
    </message>
    <message>
        <source>uložená hodnota</source>
        <translation>stored value</translation>
    </message>
    <message>
        <source>rovné bráno jako větší</source>
        <translation>equal taken as greater</translation>
    </message>
    <message>
        <source>rovné bráno jako menší</source>
        <translation>equal taken as less</translation>
    </message>
    <message>
        <source>přehlédnuté „nebo rovno“</source>
        <translation>“or equal” overlooked</translation>
    </message>
    <message>
        <source>konec cyklu o krok později</source>
        <translation>loop ends a step late</translation>
    </message>
    <message>
        <source>konec cyklu o krok dřív</source>
        <translation>loop ends a step early</translation>
    </message>
    <message>
        <source>konec cyklu o několik kroků dřív</source>
        <translation>loop ends several steps early</translation>
    </message>
    <message>
        <source>uložená pozice</source>
        <translation>stored position</translation>
    </message>
</context>
<context>
    <name>QuestionPanel</name>
    <message>
        <source>Předpověď</source>
        <extracomment>fixed: the side panel&apos;s bold title, 123 px</extracomment>
        <translation>Prediction</translation>
    </message>
</context>
<context>
    <name>ResultsRecorder</name>
    <message>
        <source>zápis do složky dosud neskončil</source>
        <translation>writing to the folder has not finished yet</translation>
    </message>
</context>
<context>
    <name>ResultsSession</name>
    <message>
        <source>Výsledky se ukládají pod jménem %1.</source>
        <translation>Results are saved under the name %1.</translation>
    </message>
</context>
<context>
    <name>SchoolDefaults</name>
    <message>
        <source>soubor nelze přečíst</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>soubor nemá tvar INI</source>
        <translation>the file is not in INI format</translation>
    </message>
</context>
<context>
    <name>StepCommentary</name>
    <message>
        <source>Najdi chybu: %1</source>
        <translation>Find the bug: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Algoritmus hledání maxima</source>
        <translation>Finding the Maximum</translation>
    </message>
    <message>
        <source>Prozatimní  %1</source>
        <extracomment>fixed: two lines of 50 px; keep the two blanks, the label wraps there</extracomment>
        <translation>Current  %1</translation>
    </message>
    <message>
        <source>Rychlá animace</source>
        <extracomment>fixed: 77 px after the box</extracomment>
        <translation>Fast animation</translation>
    </message>
    <message>
        <source>POZNÁMKY</source>
        <translation>NOTES</translation>
    </message>
    <message>
        <source>Počet čísel</source>
        <extracomment>fixed: one word a line, about 33 px</extracomment>
        <translation>Count</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Vývojový diagram a program</source>
        <translation>Flowchart and program</translation>
    </message>
    <message>
        <source>Kroky výpočtu po třech sekundách místo deseti</source>
        <translation>Computation steps every three seconds instead of ten</translation>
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
        <translation>Computed maximum</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Vypočtená hodnota minima</source>
        <extracomment>fixed: 140 px</extracomment>
        <translation>Computed minimum</translation>
    </message>
    <message>
        <source>Pozice maxima</source>
        <translation>Position of the maximum</translation>
    </message>
    <message>
        <source>Vypočtená pozice maxima</source>
        <extracomment>fixed: 140 px</extracomment>
        <translation>Computed max position</translation>
    </message>
    <message>
        <source>Pozice minima</source>
        <translation>Position of the minimum</translation>
    </message>
    <message>
        <source>Vypočtená pozice minima</source>
        <extracomment>fixed: 140 px</extracomment>
        <translation>Computed min position</translation>
    </message>
    <message>
        <source>%1 nebo %2</source>
        <extracomment>%1 all the choices but the last, joined by &quot;, &quot;; %2 the last one</extracomment>
        <translation>%1 or %2</translation>
    </message>
</context>
<context>
    <name>TeacherDialogs</name>
    <message>
        <source>Otevřít lekci</source>
        <translation>Open lesson</translation>
    </message>
    <message>
        <source>Lekce (*.lekce);;Všechny soubory (*)</source>
        <translation>Lesson (*.lekce);;All files (*)</translation>
    </message>
    <message>
        <source>Uložit lekci</source>
        <translation>Save lesson</translation>
    </message>
    <message>
        <source>lekce.%1</source>
        <comment>the file name offered</comment>
        <translation>lesson.%1</translation>
    </message>
    <message>
        <source>Lekce (*.lekce)</source>
        <translation>Lesson (*.lekce)</translation>
    </message>
    <message>
        <source>Uložit podklady</source>
        <translation>Save handouts</translation>
    </message>
    <message>
        <source>Stránky pro tisk (*.pdf);;Animace (*.gif);;Obrázek okna (*.png);;Webová stránka (*.html)</source>
        <translation>Pages to print (*.pdf);;Animation (*.gif);;Window picture (*.png);;Web page (*.html)</translation>
    </message>
</context>
<context>
    <name>Trace</name>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: není větší, %3 zůstává %4.</source>
        <extracomment>%1 i, %2 p[i], %3 the variable max or min, %4 its value</extracomment>
        <translation>Compare p[%1] = %2 with %3 = %4: it is not greater, %3 stays %4.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: není větší nebo rovno, %3 zůstává %4.</source>
        <translation>Compare p[%1] = %2 with %3 = %4: it is not greater than or equal, %3 stays %4.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: není menší, %3 zůstává %4.</source>
        <translation>Compare p[%1] = %2 with %3 = %4: it is not less, %3 stays %4.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: není menší nebo rovno, %3 zůstává %4.</source>
        <translation>Compare p[%1] = %2 with %3 = %4: it is not less than or equal, %3 stays %4.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: je větší, proto %5 a k := %1.</source>
        <extracomment>%1 i, %2 p[i], %3 the variable max or min, %4 its value, %5 the assignment &quot;max := 9&quot;</extracomment>
        <translation>Compare p[%1] = %2 with %3 = %4: it is greater, so %5 and k := %1.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: je větší nebo rovno, proto %5 a k := %1.</source>
        <translation>Compare p[%1] = %2 with %3 = %4: it is greater than or equal, so %5 and k := %1.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: je menší, proto %5 a k := %1.</source>
        <translation>Compare p[%1] = %2 with %3 = %4: it is less, so %5 and k := %1.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: je menší nebo rovno, proto %5 a k := %1.</source>
        <translation>Compare p[%1] = %2 with %3 = %4: it is less than or equal, so %5 and k := %1.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: je větší, proto %5.</source>
        <extracomment>%1 i, %2 p[i], %3 the variable max or min, %4 its value, %5 the assignment &quot;max := 9&quot;</extracomment>
        <translation>Compare p[%1] = %2 with %3 = %4: it is greater, so %5.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: je větší nebo rovno, proto %5.</source>
        <translation>Compare p[%1] = %2 with %3 = %4: it is greater than or equal, so %5.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: je menší, proto %5.</source>
        <translation>Compare p[%1] = %2 with %3 = %4: it is less, so %5.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: je menší nebo rovno, proto %5.</source>
        <translation>Compare p[%1] = %2 with %3 = %4: it is less than or equal, so %5.</translation>
    </message>
    <message>
        <source>Začátek programu.</source>
        <translation>Start of the program.</translation>
    </message>
    <message>
        <source>Načteme čísla do pole p: %1.</source>
        <extracomment>%1 the numbers, &quot;5, 3, 9&quot;</extracomment>
        <translation>Read the numbers into the array p: %1.</translation>
    </message>
    <message>
        <source>Do %1 uložíme nulu: %2.</source>
        <extracomment>%1 the variable max or min, %2 the assignment &quot;max := 0&quot;</extracomment>
        <translation>Store zero in %1: %2.</translation>
    </message>
    <message>
        <source>Do %1 uložíme poslední číslo: %2.</source>
        <extracomment>%1 the variable max or min, %2 the assignment &quot;max := p[7] = 5&quot;</extracomment>
        <translation>Store the last number in %1: %2.</translation>
    </message>
    <message>
        <source>Do %1 uložíme první číslo: %2.</source>
        <extracomment>%1 the variable max or min, %2 the assignment &quot;max := p[1] = 5&quot;</extracomment>
        <translation>Store the first number in %1: %2.</translation>
    </message>
    <message>
        <source>Spojka 1: program pokračuje v druhém sloupci.</source>
        <translation>Connector 1: the program continues in the second column.</translation>
    </message>
    <message>
        <source>Spojka 1: pokračování z prvního sloupce.</source>
        <translation>Connector 1: continued from the first column.</translation>
    </message>
    <message>
        <source>Cyklus: i jde od %1 do %2, neproběhne ani jednou.</source>
        <extracomment>%1 the loop&apos;s first i, %2 its last</extracomment>
        <translation>Loop: i goes from %1 to %2, it does not run even once.</translation>
    </message>
    <message>
        <source>Cyklus: i = %1 (i jde od %2 do %3). Znovu %4 := p[1] = %5.</source>
        <extracomment>%1 i, %2 the loop&apos;s first i, %3 its last, %4 the variable max or min, %5 p[1]</extracomment>
        <translation>Loop: i = %1 (i goes from %2 to %3). Again %4 := p[1] = %5.</translation>
    </message>
    <message>
        <source>Cyklus: i = %1 (i jde od %2 do %3).</source>
        <extracomment>%1 i, %2 the loop&apos;s first i, %3 its last</extracomment>
        <translation>Loop: i = %1 (i goes from %2 to %3).</translation>
    </message>
    <message>
        <source>Konec programu.</source>
        <translation>End of the program.</translation>
    </message>
    <message>
        <source>Hotovo: program vypsal %1, stejně jako správný program.</source>
        <extracomment>%1 the number the program wrote</extracomment>
        <translation>Done: the program wrote %1, the same as the correct program.</translation>
    </message>
    <message>
        <source>Hotovo: program vypsal %1, správný program by vypsal %2.</source>
        <extracomment>%1 the number the program wrote, %2 the one the correct program writes</extracomment>
        <translation>Done: the program wrote %1, the correct program would write %2.</translation>
    </message>
    <message>
        <source>Hotovo: nejmenší z čísel je %1, poprvé na pozici %2.</source>
        <extracomment>%1 the number found, %2 its position</extracomment>
        <translation>Done: the smallest of the numbers is %1, first at position %2.</translation>
    </message>
    <message>
        <source>Hotovo: největší z čísel je %1, poprvé na pozici %2.</source>
        <translation>Done: the largest of the numbers is %1, first at position %2.</translation>
    </message>
    <message>
        <source>Hotovo: nejmenší z čísel je %1.</source>
        <extracomment>%1 the number found</extracomment>
        <translation>Done: the smallest of the numbers is %1.</translation>
    </message>
    <message>
        <source>Hotovo: největší z čísel je %1.</source>
        <translation>Done: the largest of the numbers is %1.</translation>
    </message>
    <message>
        <source>Výpočet je u konce.</source>
        <translation>The computation is over.</translation>
    </message>
    <message>
        <source>Nové minimum: %1.</source>
        <extracomment>%1 the assignments, &quot;max := p[3] = 9&quot; or &quot;max := p[3] = 9, k := 3&quot;</extracomment>
        <translation>New minimum: %1.</translation>
    </message>
    <message>
        <source>Nové maximum: %1.</source>
        <translation>New maximum: %1.</translation>
    </message>
    <message>
        <source>Konec cyklu: i = %1 je menší než %2, pokračujeme s i = %3.</source>
        <extracomment>%1 i, %2 the loop&apos;s last i, %3 the next i</extracomment>
        <translation>End of loop: i = %1 is less than %2, go on with i = %3.</translation>
    </message>
    <message>
        <source>Konec cyklu: i = %1 už není menší než %2, cyklus končí.</source>
        <extracomment>%1 i, %2 the loop&apos;s last i</extracomment>
        <translation>End of loop: i = %1 is no longer less than %2, the loop ends.</translation>
    </message>
    <message>
        <source>Vypíšeme %1 = %2.</source>
        <extracomment>%1 the variable written (max, min, k, p[n], i), %2 its value</extracomment>
        <translation>Write %1 = %2.</translation>
    </message>
    <message>
        <source>ano</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>ne</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: je větší.</source>
        <extracomment>%1 i, %2 p[i], %3 the variable max or min, %4 its value</extracomment>
        <translation>Compare p[%1] = %2 with %3 = %4: it is greater.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: je větší nebo rovno.</source>
        <translation>Compare p[%1] = %2 with %3 = %4: it is greater than or equal.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: je menší.</source>
        <translation>Compare p[%1] = %2 with %3 = %4: it is less.</translation>
    </message>
    <message>
        <source>Porovnáme p[%1] = %2 s %3 = %4: je menší nebo rovno.</source>
        <translation>Compare p[%1] = %2 with %3 = %4: it is less than or equal.</translation>
    </message>
</context>
<context>
    <name>TraceWindow</name>
    <message>
        <source>Průběh výpočtu</source>
        <translation>Trace table</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Blok</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Řádek</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Podmínka</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Co se děje</source>
        <translation>What happens</translation>
    </message>
    <message>
        <source>Odpověď</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Čísla výpočtu: zatím žádná</source>
        <translation>Numbers: none yet</translation>
    </message>
    <message>
        <source>Čísla výpočtu: %1</source>
        <extracomment>%1 the run&apos;s numbers, &quot;5, 3, 9&quot;</extracomment>
        <translation>Numbers: %1</translation>
    </message>
</context>
<context>
    <name>Trial</name>
    <message>
        <source>%1: má vypsat %2, vypíše %3 %4</source>
        <extracomment>%1 the numbers&apos; name, %2 what the right program writes, %3 what the program tried writes, %4 ✓ or ✗</extracomment>
        <translation>%1: should write %2, writes %3 %4</translation>
    </message>
    <message>
        <source>Současná čísla</source>
        <translation>Current numbers</translation>
    </message>
</context>
<context>
    <name>TrialWindow</name>
    <message>
        <source>Program není změněný.</source>
        <translation>The program is not changed.</translation>
    </message>
    <message>
        <source>Změněno: %1</source>
        <translation>Changed: %1</translation>
    </message>
    <message>
        <source>Porovnat se správným</source>
        <translation>Compare with correct</translation>
    </message>
    <message>
        <source>Čísla</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Správný program</source>
        <translation>Correct program</translation>
    </message>
    <message>
        <source>Změněný program</source>
        <translation>Changed program</translation>
    </message>
    <message>
        <source>Výsledky správného a změněného programu</source>
        <translation>Results of the correct and the changed program</translation>
    </message>
    <message>
        <source>Dvojklik nebo Enter na řádku spustí změněný program na jeho číslech.</source>
        <translation>Double-click or Enter on a row runs the changed program on its numbers.</translation>
    </message>
    <message>
        <source>stejně</source>
        <translation>same</translation>
    </message>
    <message>
        <source>jinak</source>
        <translation>different</translation>
    </message>
    <message>
        <source>Program s chybou</source>
        <translation>Program with the bug</translation>
    </message>
    <message>
        <source>Stejně?</source>
        <extracomment>the column of ✓ and ✗</extracomment>
        <translation>Same?</translation>
    </message>
    <message>
        <source>Výsledky správného programu a programu s chybou</source>
        <translation>Results of the correct program and the program with the bug</translation>
    </message>
    <message>
        <source>Dvojklik nebo Enter na řádku spustí program s chybou na jeho číslech.</source>
        <translation>Double-click or Enter on a row runs the program with the bug on its numbers.</translation>
    </message>
    <message>
        <source>Program s jednou chybou na číslech, která chyby prozrazují.</source>
        <translation>The program with one bug, on numbers that give bugs away.</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Správně. %1</source>
        <translation>Correct. %1</translation>
    </message>
    <message>
        <source>Chyba. Správná odpověď je %1 %2</source>
        <translation>Wrong. The correct answer is %1 %2</translation>
    </message>
    <message>
        <source>Správná odpověď je %1 %2</source>
        <translation>The correct answer is %1 %2</translation>
    </message>
    <message>
        <source>Okno programu po kroku %1 z %2: svítí blok %3 vývojového diagramu a řádek %4 programu. %5</source>
        <translation>The program&apos;s window after step %1 of %2: block %3 of the flowchart and line %4 of the program are lit. %5</translation>
    </message>
    <message>
        <source>Okno programu po kroku %1 z %2: svítí blok %3 vývojového diagramu. %4</source>
        <translation>The program&apos;s window after step %1 of %2: block %3 of the flowchart is lit. %4</translation>
    </message>
    <message>
        <source>Okno programu po kroku %1 z %2: svítí řádek %3 programu. %4</source>
        <translation>The program&apos;s window after step %1 of %2: line %3 of the program is lit. %4</translation>
    </message>
    <message>
        <source>Okno programu po kroku %1 z %2: nic nesvítí. %3</source>
        <translation>The program&apos;s window after step %1 of %2: nothing is lit. %3</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Blok</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Řádek</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Podmínka</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Co se děje</source>
        <translation>What happens</translation>
    </message>
    <message>
        <source>Odpověď</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Krok %1 z %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Správně %1 z %2</source>
        <translation>%1 of %2 correct</translation>
    </message>
    <message>
        <source>ukázáno</source>
        <extracomment>The answer column of a question whose answer was shown, not chosen.</extracomment>
        <translation>shown</translation>
    </message>
    <message>
        <source>%1, správně</source>
        <extracomment>The answer column: %1 the letter the class chose.</extracomment>
        <translation>%1, correct</translation>
    </message>
    <message>
        <source>%1, chyba</source>
        <extracomment>The answer column: %1 the letter the class chose.</extracomment>
        <translation>%1, wrong</translation>
    </message>
    <message>
        <source>Čísla výpočtu: %1</source>
        <translation>Numbers of the computation: %1</translation>
    </message>
    <message>
        <source>Najdi chybu.</source>
        <translation>Find the bug.</translation>
    </message>
    <message>
        <source>V programu je jedna chyba.</source>
        <translation>The program has one bug.</translation>
    </message>
    <message>
        <source>Na kterém řádku je?</source>
        <translation>Which line is it on?</translation>
    </message>
    <message>
        <source>Předpověď</source>
        <translation>Prediction</translation>
    </message>
    <message>
        <source>Krokování výpočtu</source>
        <translation>Stepping through the computation</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Krok dál</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>Znovu</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Klávesy: → nebo PageDown krok dál, ← nebo PageUp zpět, Home znovu od začátku, A až D odpověď na otázku.</source>
        <translation>Keys: → or PageDown next step, ← or PageUp back, Home restart from the beginning, A to D answer the question.</translation>
    </message>
    <message>
        <source>Klávesy: → nebo PageDown krok dál, ← nebo PageUp zpět, Home znovu od začátku.</source>
        <translation>Keys: → or PageDown next step, ← or PageUp back, Home restart from the beginning.</translation>
    </message>
    <message>
        <source>Krokovat výpočet lze jen se zapnutým JavaScriptem; bez něj je vidět první krok a celý průběh výpočtu.</source>
        <translation>Stepping through the computation needs JavaScript; without it, the first step and the whole trace table are shown.</translation>
    </message>
    <message>
        <source>Průběh výpočtu</source>
        <translation>Trace table</translation>
    </message>
</context>
<context>
    <name>WindowStage</name>
    <message>
        <source>Krok dál</source>
        <extracomment>fixed: 54 px</extracomment>
        <translation>Next step</translation>
    </message>
</context>
</TS>
