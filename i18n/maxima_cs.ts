<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="cs_CZ">
<context>
    <name>ClassOverview</name>
    <message numerus="yes">
        <source>%n pokusů</source>
        <translation>
            <numerusform>%n pokus</numerusform>
            <numerusform>%n pokusy</numerusform>
            <numerusform>%n pokusů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nápověd</source>
        <translation>
            <numerusform>%n nápověda</numerusform>
            <numerusform>%n nápovědy</numerusform>
            <numerusform>%n nápověd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: nalezena na %2. pokus (%n nápověd)</source>
        <extracomment>%1 the fault&apos;s name (&quot;neostré porovnání&quot;), %2 the attempt that found it</extracomment>
        <translation>
            <numerusform>%1: nalezena na %2. pokus (%n nápověda)</numerusform>
            <numerusform>%1: nalezena na %2. pokus (%n nápovědy)</numerusform>
            <numerusform>%1: nalezena na %2. pokus (%n nápověd)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassResultsWindow</name>
    <message numerus="yes">
        <source>%n žáků</source>
        <translation>
            <numerusform>%n žák</numerusform>
            <numerusform>%n žáci</numerusform>
            <numerusform>%n žáků</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ve složce jsou výsledky %n různých lekcí; každá má své tabulky.</source>
        <translation>
            <numerusform>Ve složce jsou výsledky %n lekce; každá má své tabulky.</numerusform>
            <numerusform>Ve složce jsou výsledky %n různých lekcí; každá má své tabulky.</numerusform>
            <numerusform>Ve složce jsou výsledky %n různých lekcí; každá má své tabulky.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Přečteno bylo jen %n souborů, dalších %1 ne.</source>
        <translation>
            <numerusform>Přečten byl jen %n soubor, dalších %1 ne.</numerusform>
            <numerusform>Přečteny byly jen %n soubory, dalších %1 ne.</numerusform>
            <numerusform>Přečteno bylo jen %n souborů, dalších %1 ne.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n sezení)</source>
        <extracomment>%1 the pupil&apos;s name; the sessions they started under it</extracomment>
        <translation>
            <numerusform>%1 (%n sezení)</numerusform>
            <numerusform>%1 (%n sezení)</numerusform>
            <numerusform>%1 (%n sezení)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FaultHunt</name>
    <message numerus="yes">
        <source>Ukázáno po %n pokusech</source>
        <translation>
            <numerusform>Ukázáno po %n pokusu</numerusform>
            <numerusform>Ukázáno po %n pokusech</numerusform>
            <numerusform>Ukázáno po %n pokusech</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message numerus="yes">
        <source>Zadejte %1 až %n celých čísel od 0 do %2.</source>
        <translation>
            <numerusform>Zadejte %1 až %n celé číslo od 0 do %2.</numerusform>
            <numerusform>Zadejte %1 až %n celá čísla od 0 do %2.</numerusform>
            <numerusform>Zadejte %1 až %n celých čísel od 0 do %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zadejte aspoň %n čísla, zadáno je %1.</source>
        <translation>
            <numerusform>Zadejte aspoň %n číslo, zadáno je %1.</numerusform>
            <numerusform>Zadejte aspoň %n čísla, zadáno je %1.</numerusform>
            <numerusform>Zadejte aspoň %n čísel, zadáno je %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zadejte nejvýše %n čísel, zadáno je %1.</source>
        <translation>
            <numerusform>Zadejte nejvýše %n číslo, zadáno je %1.</numerusform>
            <numerusform>Zadejte nejvýše %n čísla, zadáno je %1.</numerusform>
            <numerusform>Zadejte nejvýše %n čísel, zadáno je %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PupilResults</name>
    <message numerus="yes">
        <source>pole &quot;%1&quot; musí být text do %n znaků</source>
        <translation>
            <numerusform>pole &quot;%1&quot; musí být text do %n znaku</numerusform>
            <numerusform>pole &quot;%1&quot; musí být text do %n znaků</numerusform>
            <numerusform>pole &quot;%1&quot; musí být text do %n znaků</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>pole &quot;%1&quot; musí být text od 1 do %n znaků</source>
        <translation>
            <numerusform>pole &quot;%1&quot; musí být text od 1 do %n znaku</numerusform>
            <numerusform>pole &quot;%1&quot; musí být text od 1 do %n znaků</numerusform>
            <numerusform>pole &quot;%1&quot; musí být text od 1 do %n znaků</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>pole &quot;%1&quot; musí být seznam nejvýše %n objektů</source>
        <translation>
            <numerusform>pole &quot;%1&quot; musí být seznam nejvýše %n objektu</numerusform>
            <numerusform>pole &quot;%1&quot; musí být seznam nejvýše %n objektů</numerusform>
            <numerusform>pole &quot;%1&quot; musí být seznam nejvýše %n objektů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>jméno „%1“ už má %n souborů</source>
        <translation>
            <numerusform>jméno „%1“ už má %n soubor</numerusform>
            <numerusform>jméno „%1“ už má %n soubory</numerusform>
            <numerusform>jméno „%1“ už má %n souborů</numerusform>
        </translation>
    </message>
</context>
</TS>
