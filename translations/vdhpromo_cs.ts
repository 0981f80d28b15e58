<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>About</name>
    <message>
        <source>About Vardenholm Promotion Quest Editor</source>
        <translation>O Editoru úkolů povýšení pro Vardenholm</translation>
    </message>
    <message>
        <source>%1
Version %2, built with Qt %3, running on Qt %4.
Its command is vdhpromo; &quot;vdhpromo --help&quot; lists the command line&apos;s options.</source>
        <extracomment>%1: the program&apos;s title; %2: its version; %3: the Qt it was built with; %4: the Qt it runs on. &quot;vdhpromo --help&quot; is a command and stays as it is.</extracomment>
        <translation>%1
Verze %2, sestaveno s Qt %3, běží na Qt %4.
Příkaz programu je vdhpromo; &quot;vdhpromo --help&quot; vypíše volby příkazové řádky.</translation>
    </message>
    <message>
        <source>Qt (Core, Gui, Widgets) is linked into this program statically, under the GNU Lesser General Public License version 3; the licence texts of Qt, of the code inside it and of the MinGW-w64 and GCC runtimes are in the &quot;licenses&quot; folder beside the program. Qt&apos;s source is Debian&apos;s qt6-base source package of the version above; this program&apos;s source holds the script that built that Qt (scripts/build-qt-mingw) and the build files to link the program against a Qt of your own.</source>
        <translation>Qt (Core, Gui, Widgets) je do tohoto programu staticky přilinkováno podle licence GNU Lesser General Public License verze 3; licenční texty Qt, kódu v něm obsaženého a běhových knihoven MinGW-w64 a GCC jsou ve složce &quot;licenses&quot; vedle programu. Zdrojovým kódem Qt je zdrojový balíček qt6-base z Debianu ve výše uvedené verzi; zdrojový kód tohoto programu obsahuje skript, kterým bylo toto Qt sestaveno (scripts/build-qt-mingw), a soubory sestavení, s nimiž lze program slinkovat s vlastním Qt.</translation>
    </message>
    <message>
        <source>Qt (Core, Gui, Widgets) is used as the system&apos;s shared libraries, under the GNU Lesser General Public License version 3; its source is the qt6-base source package of your distribution.</source>
        <translation>Qt (Core, Gui, Widgets) se používá jako sdílené knihovny systému podle licence GNU Lesser General Public License verze 3; jeho zdrojovým kódem je zdrojový balíček qt6-base vaší distribuce.</translation>
    </message>
    <message>
        <source>Backups: every save keeps the previous version of the saved game as &quot;%1&quot; in the saved game&apos;s own folder.</source>
        <extracomment>%1: the backup&apos;s file name, which stays as it is.</extracomment>
        <translation>Zálohy: každé uložení ponechá předchozí verzi uložené hry jako &quot;%1&quot; ve složce této uložené hry.</translation>
    </message>
    <message>
        <source>For the loaded saved game: %1</source>
        <extracomment>%1: the loaded saved game&apos;s folder.</extracomment>
        <translation>Pro načtenou uloženou hru: %1</translation>
    </message>
</context>
<context>
    <name>ChangeText</name>
    <message>
        <source>%1 goes onto the %2 quest.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words: &quot;Fighter-&gt;Crusader&quot;.</extracomment>
        <translation>%1 se připojuje k úkolu %2.</translation>
    </message>
    <message>
        <source>%1 comes off the %2 quest: not eligible for it.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>%1 opouští úkol %2: nesplňuje jeho podmínky.</translation>
    </message>
    <message>
        <source>%1 leaves the %2 quest: a character is on one promotion quest at a time.</source>
        <extracomment>%1 is a character&apos;s name, %2 the promotion whose quest it leaves, in the game&apos;s words: the character goes onto another quest.</extracomment>
        <translation>%1 opouští úkol %2: postava může být vždy jen na jednom úkolu povýšení.</translation>
    </message>
    <message>
        <source>%1 comes off the %2 quest.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>%1 opouští úkol %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed: the %2 quest no longer counts as turned in.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Klíč úkolu %1 se odebírá: úkol %2 se už nepočítá jako odevzdaný.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed: an earlier stage of the %2 quest.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Klíč úkolu %1 se odebírá: dřívější fáze úkolu %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed.</source>
        <extracomment>%1 is the quest key&apos;s number.</extracomment>
        <translation>Klíč úkolu %1 se odebírá.</translation>
    </message>
    <message>
        <source>Quest key %1 is added: the %2 quest counts as turned in.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Klíč úkolu %1 se přidává: úkol %2 se počítá jako odevzdaný.</translation>
    </message>
    <message>
        <source>Quest key %1 is added: an earlier stage of the %2 quest.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Klíč úkolu %1 se přidává: dřívější fáze úkolu %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is added.</source>
        <extracomment>%1 is the quest key&apos;s number.</extracomment>
        <translation>Klíč úkolu %1 se přidává.</translation>
    </message>
    <message>
        <source>The restored version holds another party: %1 (the loaded one: %2).</source>
        <extracomment>%1 is the names of the restored version&apos;s four characters, %2 those of the loaded saved game&apos;s, each list joined by commas.</extracomment>
        <translation>Obnovená verze obsahuje jinou družinu: %1 (načtená: %2).</translation>
    </message>
    <message>
        <source>%1&apos;s name: %2 -&gt; %3.</source>
        <extracomment>%1 is the character&apos;s place (&quot;Character 2&quot;), %2 its name before, %3 after.</extracomment>
        <translation>%1 – jméno: %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>%1&apos;s race and class: %2 -&gt; %3.</source>
        <extracomment>%1 is the character&apos;s place (&quot;Character 2&quot;), %2 its race and class before (&quot;Elf Ranger&quot;), %3 after.</extracomment>
        <translation>%1 – rasa a povolání: %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>Other data in the file differs; the file becomes %1 bytes long instead of %2.</source>
        <extracomment>%1 is the file&apos;s length in bytes after the restore, %2 its length before.</extracomment>
        <translation>Ostatní data v souboru se liší; soubor bude mít %1 B místo %2 B.</translation>
    </message>
    <message>
        <source>Other data in the file differs.</source>
        <translation>Ostatní data v souboru se liší.</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3 (the largest it holds: the number typed is larger).</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 the field&apos;s largest value, which is saved.</extracomment>
        <translation>%1 – zkušenosti: %2 -&gt; %3 (nejvíc, co pole pojme: zadané číslo je větší).</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3 (the field is empty).</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 is 0.</extracomment>
        <translation>%1 – zkušenosti: %2 -&gt; %3 (pole je prázdné).</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3.</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 after.</extracomment>
        <translation>%1 – zkušenosti: %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2 (the largest it holds: the number typed is larger).</source>
        <extracomment>%1 is the gold before, %2 the field&apos;s largest value, which is saved.</extracomment>
        <translation>Zlato družiny: %1 -&gt; %2 (nejvíc, co pole pojme: zadané číslo je větší).</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2 (the field is empty).</source>
        <extracomment>%1 is the gold before, %2 is 0.</extracomment>
        <translation>Zlato družiny: %1 -&gt; %2 (pole je prázdné).</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2.</source>
        <extracomment>%1 is the gold before, %2 after.</extracomment>
        <translation>Zlato družiny: %1 -&gt; %2.</translation>
    </message>
    <message>
        <source>another party</source>
        <translation>jiná družina</translation>
    </message>
    <message>
        <source>1 name</source>
        <translation>1 jméno</translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n jméno</numerusform>
            <numerusform>%n jména</numerusform>
            <numerusform>%n jmen</numerusform>
        </translation>
    </message>
    <message>
        <source>race and class of 1 character</source>
        <translation>rasa a povolání 1 postavy</translation>
    </message>
    <message numerus="yes">
        <source>race and class of %n characters</source>
        <translation>
            <numerusform>rasa a povolání %n postavy</numerusform>
            <numerusform>rasa a povolání %n postav</numerusform>
            <numerusform>rasa a povolání %n postav</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest change</source>
        <translation>1 změna úkolu</translation>
    </message>
    <message numerus="yes">
        <source>%n quest changes</source>
        <translation>
            <numerusform>%n změna úkolu</numerusform>
            <numerusform>%n změny úkolů</numerusform>
            <numerusform>%n změn úkolů</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest key added</source>
        <translation>1 přidaný klíč úkolu</translation>
    </message>
    <message numerus="yes">
        <source>%n quest keys added</source>
        <translation>
            <numerusform>%n přidaný klíč úkolu</numerusform>
            <numerusform>%n přidané klíče úkolů</numerusform>
            <numerusform>%n přidaných klíčů úkolů</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest key removed</source>
        <translation>1 odebraný klíč úkolu</translation>
    </message>
    <message numerus="yes">
        <source>%n quest keys removed</source>
        <translation>
            <numerusform>%n odebraný klíč úkolu</numerusform>
            <numerusform>%n odebrané klíče úkolů</numerusform>
            <numerusform>%n odebraných klíčů úkolů</numerusform>
        </translation>
    </message>
    <message>
        <source>experience of 1 character</source>
        <translation>zkušenosti 1 postavy</translation>
    </message>
    <message numerus="yes">
        <source>experience of %n characters</source>
        <translation>
            <numerusform>zkušenosti %n postavy</numerusform>
            <numerusform>zkušenosti %n postav</numerusform>
            <numerusform>zkušenosti %n postav</numerusform>
        </translation>
    </message>
    <message>
        <source>gold</source>
        <translation>zlato</translation>
    </message>
    <message>
        <source>other data</source>
        <translation>ostatní data</translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation>beze změn</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of the summary of a save&apos;s changes: &quot;2 quest changes, gold&quot;.</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>CharacterDisplay</name>
    <message>
        <source>Character %1</source>
        <extracomment>%1 is the character&apos;s place in the party, 1 to 4.</extracomment>
        <translation>Postava %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is the character&apos;s race, %2 its class, in the game&apos;s own words: &quot;Elf&quot; and &quot;Ranger&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>CodePage</name>
    <message>
        <source>Thai</source>
        <translation>Thajské</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Středoevropské</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrilice</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>Západoevropské</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Řecké</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turecké</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrejské</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabské</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltské</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamské</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the code page&apos;s number, %2 the scripts it writes: &quot;1251 (Cyrillic)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--restore needs the number of a version, as --versions lists them.</source>
        <translation>--restore vyžaduje číslo verze, jak je vypisuje --versions.</translation>
    </message>
    <message>
        <source>--codepage needs one of the code pages 874, 1250 to 1258 or 65001 (UTF-8).</source>
        <translation>--codepage vyžaduje jednu z kódových stránek 874, 1250 až 1258 nebo 65001 (UTF-8).</translation>
    </message>
    <message>
        <source>--language needs one of the languages %1.</source>
        <extracomment>%1: the language codes, separated by commas (&quot;en, de, fr&quot;).</extracomment>
        <translation>--language vyžaduje jeden z jazyků %1.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;. vdhpromo --help lists the options.</source>
        <extracomment>%1: the option as typed (&quot;--bogus&quot;).</extracomment>
        <translation>Neznámá volba &quot;%1&quot;. Volby vypíše vdhpromo --help.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be given together: vdhpromo runs one command at a time.</source>
        <extracomment>%1 and %2: two command options without their dashes (&quot;show&quot;, &quot;versions&quot;).</extracomment>
        <translation>--%1 a --%2 nelze zadat současně: vdhpromo provádí vždy jen jeden příkaz.</translation>
    </message>
    <message>
        <source>--%1 can be given only once.</source>
        <extracomment>%1: an option without its dashes (&quot;codepage&quot;).</extracomment>
        <translation>--%1 lze zadat jen jednou.</translation>
    </message>
    <message>
        <source>The window loads one saved game&apos;s file, not both &quot;%1&quot; and &quot;%2&quot;.</source>
        <extracomment>%1 and %2: the first two files named on the command line.</extracomment>
        <translation>Okno načte soubor jen jedné uložené hry, ne &quot;%1&quot; i &quot;%2&quot; zároveň.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>Begins --help&apos;s usage lines; the lines below it line up after it.</extracomment>
        <translation>Použití:</translation>
    </message>
    <message>
        <source>--%1 needs one saved game&apos;s file.</source>
        <extracomment>%1: the command without its dashes (&quot;show&quot;).</extracomment>
        <translation>--%1 vyžaduje soubor jedné uložené hry.</translation>
    </message>
    <message>
        <source>Puts the characters of a Vardenholm saved game on class-promotion quests, or sets their experience and the party gold. Without a command it opens the editor&apos;s window, and loads &lt;file&gt;, a saved game&apos;s header file (.HDR), when one is named.</source>
        <extracomment>--help&apos;s words on the program; the program breaks the lines.</extracomment>
        <translation>Přiřadí postavy z&#xa0;uložené hry Vardenholm k&#xa0;úkolům povýšení povolání, nebo nastaví jejich zkušenosti a&#xa0;zlato družiny. Bez příkazu otevře okno editoru a&#xa0;načte &lt;file&gt;, soubor hlavičky uložené hry (.HDR), je-li zadán.</translation>
    </message>
    <message>
        <source>Commands (one at a time; each prints its answer and ends):</source>
        <extracomment>The heading of --help&apos;s commands.</extracomment>
        <translation>Příkazy (vždy jen jeden; každý vypíše odpověď a skončí):</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of --help&apos;s options.</extracomment>
        <translation>Volby:</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 the command failed, 2 the command line is wrong.</source>
        <extracomment>The last line of --help: the program&apos;s exit statuses, whose numbers stay.</extracomment>
        <translation>Návratový kód: 0&#xa0;hotovo, 1&#xa0;příkaz selhal, 2&#xa0;chybná příkazová řádka.</translation>
    </message>
    <message>
        <source>Prints what the window shows after loading &lt;file&gt; (names, race and class, quests, experience, gold).</source>
        <extracomment>--show&apos;s line in --help.</extracomment>
        <translation>Vypíše, co okno ukáže po načtení &lt;file&gt; (jména, rasu a&#xa0;povolání, úkoly, zkušenosti, zlato).</translation>
    </message>
    <message>
        <source>Lists the earlier versions kept of &lt;file&gt;, numbered from 1, the newest.</source>
        <extracomment>--versions&apos; line in --help.</extracomment>
        <translation>Vypíše uchované starší verze &lt;file&gt;, číslované od 1&#xa0;(nejnovější).</translation>
    </message>
    <message>
        <source>Restores version &lt;N&gt; of &lt;file&gt; (as --versions numbers them) with a save, as the window does.</source>
        <extracomment>--restore&apos;s line in --help.</extracomment>
        <translation>Obnoví verzi &lt;N&gt; souboru &lt;file&gt; (podle číslování --versions) uložením, stejně jako okno.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <extracomment>--help&apos;s line in --help.</extracomment>
        <translation>Zobrazí tuto nápovědu.</translation>
    </message>
    <message>
        <source>Prints the version.</source>
        <extracomment>--version&apos;s line in --help.</extracomment>
        <translation>Vypíše verzi.</translation>
    </message>
    <message>
        <source>Shows names in Windows code page &lt;N&gt; (874, 1250 to 1258, 65001 for UTF-8) instead of the one chosen for the game&apos;s folder or the system&apos;s.</source>
        <extracomment>--codepage&apos;s line in --help.</extracomment>
        <translation>Zobrazí jména v&#xa0;kódové stránce Windows &lt;N&gt; (874, 1250 až 1258, 65001 pro UTF-8) místo stránky zvolené pro složku hry nebo systémové.</translation>
    </message>
    <message>
        <source>Speaks the language &lt;code&gt; (%1) instead of the one chosen in the window or the system&apos;s.</source>
        <extracomment>--language&apos;s line in --help: %1 is the language codes, separated by commas (&quot;en, de, fr&quot;).</extracomment>
        <translation>Používá jazyk &lt;code&gt; (%1) místo jazyka zvoleného v&#xa0;okně nebo systémového.</translation>
    </message>
</context>
<context>
    <name>EarlierVersions</name>
    <message>
        <source>%1: %2 experience, %3</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience points, %3 the quest it is on.</extracomment>
        <translation>%1: zkušenosti %2, %3</translation>
    </message>
    <message>
        <source>the version in &quot;%1&quot;</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>verze v &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the folder&apos;s last backup, &quot;%1&quot;</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>poslední zálohy ve složce, &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the version replaced at %1</source>
        <extracomment>%1 is the date and time the version was replaced.</extracomment>
        <translation>verze nahrazené %1</translation>
    </message>
    <message>
        <source>1 earlier version</source>
        <translation>1 starší verze</translation>
    </message>
    <message numerus="yes">
        <source>%n earlier versions</source>
        <translation>
            <numerusform>%n starší verze</numerusform>
            <numerusform>%n starší verze</numerusform>
            <numerusform>%n starších verzí</numerusform>
        </translation>
    </message>
    <message>
        <source>The previous version is in &quot;%1&quot; beside it.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Předchozí verze je v &quot;%1&quot; vedle něj.</translation>
    </message>
    <message>
        <source>Restored %1 to %2 (%3).</source>
        <extracomment>%1 is the saved game&apos;s file name, %2 the version restored, %3 what changed.</extracomment>
        <translation>Soubor %1 obnoven do %2 (%3).</translation>
    </message>
</context>
<context>
    <name>EditSession</name>
    <message>
        <source>Click OK to create a backup called &apos;vdhpromo.bak&apos; of the HDR file ONLY (overwriting any existing file with that name) and proceed with save</source>
        <translation>Kliknutím na OK vytvoříte zálohu POUZE souboru HDR s názvem &apos;vdhpromo.bak&apos; (případný existující soubor s tímto názvem se přepíše) a budete pokračovat v ukládání</translation>
    </message>
    <message>
        <source>Nothing will change: the saved game is written back as it is.</source>
        <translation>Nic se nezmění: uložená hra se zapíše zpět tak, jak je.</translation>
    </message>
    <message>
        <source>This save will change:</source>
        <translation>Uložení provede tyto změny:</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <extracomment>%1 is the saved game&apos;s file name, %2 what changed.</extracomment>
        <translation>Uloženo %1 (%2).</translation>
    </message>
    <message>
        <source>Click OK to restore %1 of %2. Which saved game it came from is not known. Its party: %3. The loaded party: %4. The current version goes to &apos;%5&apos; and into the earlier versions, so that the restore can be undone.</source>
        <extracomment>%1 is the version, %2 the saved game&apos;s file name, %3 and %4 the names of the version&apos;s party and of the loaded one, %5 the backup&apos;s file name.</extracomment>
        <translation>Kliknutím na OK obnovíte soubor %2 do %1. Není známo, ze které uložené hry tato záloha pochází. Její družina: %3. Načtená družina: %4. Současná verze se uloží do &apos;%5&apos; a mezi starší verze, takže obnovení lze vrátit zpět.</translation>
    </message>
    <message>
        <source>Click OK to restore %1 of %2. The current version goes to &apos;%3&apos; and into the earlier versions, so that the restore can be undone.</source>
        <extracomment>%1 is the version, %2 the saved game&apos;s file name, %3 the backup&apos;s file name.</extracomment>
        <translation>Kliknutím na OK obnovíte soubor %2 do %1. Současná verze se uloží do &apos;%3&apos; a mezi starší verze, takže obnovení lze vrátit zpět.</translation>
    </message>
</context>
<context>
    <name>HeaderFileView</name>
    <message>
        <source>Loaded %1 from VirtualStore: the copy the game reads.</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>Načteno %1 z VirtualStore: je to kopie, kterou čte hra.</translation>
    </message>
    <message>
        <source>Loaded %1. A save goes to the game&apos;s copy in VirtualStore.</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>Načteno %1. Uložení půjde do kopie hry ve VirtualStore.</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>Načteno %1</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>Invalid savegame: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Neplatná uložená hra: %1</translation>
    </message>
    <message>
        <source>Duplicate quest keys found in %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>V %1 byly nalezeny duplicitní klíče úkolů</translation>
    </message>
    <message>
        <source>%1 is on multiple advancement quests in %2</source>
        <extracomment>%1 is a character&apos;s name, %2 the path of the saved game&apos;s header file.</extracomment>
        <translation>%1 je v %2 na více úkolech povýšení</translation>
    </message>
    <message>
        <source>File is too short: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Soubor je příliš krátký: %1</translation>
    </message>
    <message>
        <source>Unable to open %1</source>
        <extracomment>%1 is the path of a file.</extracomment>
        <translation>Nelze otevřít %1</translation>
    </message>
    <message>
        <source>Unknown error during load of %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Neznámá chyba při načítání %1</translation>
    </message>
    <message>
        <source>Unknown error during opening of %1</source>
        <extracomment>%1 is the path of a file.</extracomment>
        <translation>Neznámá chyba při otevírání %1</translation>
    </message>
    <message>
        <source>Unknown error during file backup</source>
        <translation>Neznámá chyba při zálohování souboru</translation>
    </message>
    <message>
        <source>The saved game has changed since it was loaded: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Uložená hra se od načtení změnila: %1</translation>
    </message>
    <message>
        <source>Error trying to write to new savegame
The saved game is kept in &quot;%1&quot;: %2</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the backup&apos;s path.</extracomment>
        <translation>Chyba při zápisu nové uložené hry
Uložená hra je zachována v &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted
Its previous version is only in &quot;%2&quot;: load it again to put that back first.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>Poslední ukládání %1 bylo přerušeno
Předchozí verze je už jen v &quot;%2&quot;: načtěte soubor znovu, abyste ji nejprve vrátili.</translation>
    </message>
    <message>
        <source>Error trying to write to new savegame</source>
        <translation>Chyba při zápisu nové uložené hry</translation>
    </message>
    <message>
        <source>Cannot create a file in the folder %1.</source>
        <extracomment>%1 is the path of a folder.</extracomment>
        <translation>Ve složce %1 nelze vytvořit soubor.</translation>
    </message>
    <message>
        <source>Cannot create a file in the folder %1: %2</source>
        <extracomment>%1 is the path of a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Ve složce %1 nelze vytvořit soubor: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>&quot;%1&quot; je složka.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>&quot;%1&quot; je jen pro čtení.</translation>
    </message>
    <message>
        <source>The backup could not be made durable.</source>
        <translation>Zálohu se nepodařilo trvale zapsat na disk.</translation>
    </message>
    <message>
        <source>The backup could not be made durable: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Zálohu se nepodařilo trvale zapsat na disk: %1</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>Soubor používá jiný program.</translation>
    </message>
    <message>
        <source>The file is &quot;%1&quot; or another name of it: a save would make it its own backup.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Tento soubor je &quot;%1&quot; nebo jiný název téhož souboru: uložením by se stal svou vlastní zálohou.</translation>
    </message>
    <message>
        <source>The note that the file is being written in place could not be written.</source>
        <translation>Nepodařilo se zapsat poznámku, že se soubor přepisuje na místě.</translation>
    </message>
    <message>
        <source>The note that the file is being written in place could not be written: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Nepodařilo se zapsat poznámku, že se soubor přepisuje na místě: %1</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; is as it was before this save: do not copy it over the saved game.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Uložená hra se nezměnila. &quot;%1&quot; je ve stavu před tímto uložením: nekopírujte jej přes uloženou hru.</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; is as it was before this save: do not copy it over the saved game. (%2)</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>Uložená hra se nezměnila. &quot;%1&quot; je ve stavu před tímto uložením: nekopírujte jej přes uloženou hru. (%2)</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; holds the same bytes.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Uložená hra se nezměnila. &quot;%1&quot; obsahuje stejné bajty.</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; holds the same bytes. (%2)</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>Uložená hra se nezměnila. &quot;%1&quot; obsahuje stejné bajty. (%2)</translation>
    </message>
    <message>
        <source>Close the game before saving: other programs cannot be seen for this file</source>
        <translation>Před uložením hru zavřete: nelze zjistit, zda tento soubor používají jiné programy</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted while it wrote the file: it may be torn, neither its previous version nor the saved one.
&quot;%2&quot; beside it holds the previous version, whole.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>Poslední ukládání %1 bylo přerušeno během zápisu souboru: soubor může být poškozený – není to ani předchozí, ani uložená verze.
&quot;%2&quot; vedle něj obsahuje celou předchozí verzi.</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted while it wrote the file: it may be torn, neither its previous version nor the saved one.
&quot;%2&quot; no longer holds the previous version, so it cannot be put back. Nothing was changed.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>Poslední ukládání %1 bylo přerušeno během zápisu souboru: soubor může být poškozený – není to ani předchozí, ani uložená verze.
&quot;%2&quot; už předchozí verzi neobsahuje, takže ji nelze vrátit. Nic nebylo změněno.</translation>
    </message>
    <message>
        <source>Put it back in place of the file?</source>
        <translation>Vrátit ji na místo souboru?</translation>
    </message>
    <message>
        <source>Load the file in the editor&apos;s window to put it back.</source>
        <translation>Chcete-li ji vrátit, načtěte soubor v okně editoru.</translation>
    </message>
    <message>
        <source>The previous version was not kept among the earlier versions: it is larger than their limit of %1 MiB.</source>
        <extracomment>%1 is the history&apos;s size limit in mebibytes.</extracomment>
        <translation>Předchozí verze nebyla zachována mezi staršími verzemi: je větší než jejich limit %1 MiB.</translation>
    </message>
    <message>
        <source>The previous version was not kept among the earlier versions: the disk is full.</source>
        <translation>Předchozí verze nebyla zachována mezi staršími verzemi: disk je plný.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions: %1 is a symbolic link to something that does not exist.</source>
        <extracomment>%1 is the path of a symbolic link.</extracomment>
        <translation>Předchozí verzi se nepodařilo zachovat mezi staršími verzemi: %1 je symbolický odkaz na něco, co neexistuje.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions.</source>
        <translation>Předchozí verzi se nepodařilo zachovat mezi staršími verzemi.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Předchozí verzi se nepodařilo zachovat mezi staršími verzemi: %1.</translation>
    </message>
    <message>
        <source>The oldest earlier version made room on the full disk.</source>
        <translation>Kvůli místu na plném disku byla odstraněna nejstarší uchovaná verze.</translation>
    </message>
    <message numerus="yes">
        <source>The %n oldest earlier versions made room on the full disk.</source>
        <translation>
            <numerusform>Kvůli místu na plném disku byla odstraněna %n nejstarší uchovaná verze.</numerusform>
            <numerusform>Kvůli místu na plném disku byly odstraněny %n nejstarší uchované verze.</numerusform>
            <numerusform>Kvůli místu na plném disku bylo odstraněno %n nejstarších uchovaných verzí.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestText</name>
    <message>
        <source>None (Modify XP and/or Gold)</source>
        <translation>Žádné (zkušenosti/zlato)</translation>
    </message>
    <message>
        <source>Not On Any Advancement Quest</source>
        <translation>Na žádném úkolu povýšení</translation>
    </message>
    <message>
        <source>On %1 Promotion Quest</source>
        <extracomment>%1 is the promotion, in the game&apos;s own words: &quot;Fighter-&gt;Mercenary&quot;.</extracomment>
        <translation>Na úkolu povýšení %1</translation>
    </message>
    <message>
        <source>Warning: You do not have this quest yet. Having characters on this quest may cause problems</source>
        <translation>Upozornění: Tento úkol ještě nemáte. Postavy na tomto úkolu mohou způsobit problémy</translation>
    </message>
    <message>
        <source>You have this quest but have not completed it. You can add or remove characters freely</source>
        <translation>Tento úkol máte, ale nesplnili jste ho. Postavy můžete volně přidávat i odebírat</translation>
    </message>
    <message>
        <source>You have completed this quest, but have not turned it in yet. You can add or remove characters freely</source>
        <translation>Tento úkol jste splnili, ale ještě jste ho neodevzdali. Postavy můžete volně přidávat i odebírat</translation>
    </message>
    <message>
        <source>You must pull the final lever in the %1 again to promote additional characters</source>
        <extracomment>%1 is a place in the game, in its own words: &quot;Dunmarrow Lich Lab&quot;.</extracomment>
        <translation>Chcete-li povýšit další postavy, musíte znovu zatáhnout za poslední páku v %1</translation>
    </message>
    <message>
        <source>You must go talk to %1 in %2 again to promote additional characters</source>
        <extracomment>%1 is a person in the game and %2 a place, in its own words: &quot;Haskel&quot;, &quot;Harrowmere City&quot;.</extracomment>
        <translation>Chcete-li povýšit další postavy, musíte znovu promluvit s %1 v %2</translation>
    </message>
    <message>
        <source>This character will be on this quest</source>
        <translation>Tato postava bude na tomto úkolu</translation>
    </message>
    <message>
        <source>This character is not eligible to be on this quest</source>
        <translation>Tato postava se tohoto úkolu nemůže účastnit</translation>
    </message>
    <message>
        <source>This character will be left on this quest anyways</source>
        <translation>Tato postava přesto na tomto úkolu zůstane</translation>
    </message>
    <message>
        <source>This character will not be on this quest</source>
        <translation>Tato postava nebude na tomto úkolu</translation>
    </message>
    <message>
        <source>Quest keys are inconsistant for this quest</source>
        <translation>Klíče tohoto úkolu nejsou konzistentní</translation>
    </message>
</context>
<context>
    <name>Rewritable</name>
    <message>
        <source>%1
This file is set to read-only.
Try again with a different file name.</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>%1
Tento soubor je nastaven jen pro čtení.
Zkuste to znovu s jiným názvem souboru.</translation>
    </message>
</context>
<context>
    <name>ShowCommand</name>
    <message>
        <source>%1 Experience Points</source>
        <extracomment>%1: the character&apos;s experience points, in digits.</extracomment>
        <translation>Zkušenosti: %1</translation>
    </message>
    <message>
        <source>Party gold: %1</source>
        <extracomment>%1: the party&apos;s gold, in digits.</extracomment>
        <translation>Zlato družiny: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A character&apos;s heading: %1 is its place in the party (&quot;Character 1&quot;), %2 its name.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>Code page for names...</source>
        <translation>Kódová stránka jmen...</translation>
    </message>
    <message>
        <source>About vdhpromo...</source>
        <translation>O programu vdhpromo...</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>STEP 1</source>
        <translation>KROK 1</translation>
    </message>
    <message>
        <source>Load your saved game:</source>
        <translation>Načtěte uloženou hru:</translation>
    </message>
    <message>
        <source>Load HDR File</source>
        <translation>Načíst soubor HDR</translation>
    </message>
    <message>
        <source>STEP 2</source>
        <translation>KROK 2</translation>
    </message>
    <message>
        <source>Select ONE promotion to modify:</source>
        <translation>Vyberte JEDNO povýšení k úpravě:</translation>
    </message>
    <message>
        <source>None (Modify XP and/or Gold)</source>
        <translation>Žádné (zkušenosti/zlato)</translation>
    </message>
    <message>
        <source>Select Promotion</source>
        <translation>Vybrat povýšení</translation>
    </message>
    <message>
        <source>STEP 3</source>
        <translation>KROK 3</translation>
    </message>
    <message>
        <source>Adjust character properties:</source>
        <translation>Upravte vlastnosti postav:</translation>
    </message>
    <message>
        <source>Enter New Experience Points:</source>
        <translation>Nové zkušenostní body:</translation>
    </message>
    <message>
        <source>STEP 4</source>
        <translation>KROK 4</translation>
    </message>
    <message>
        <source>Adjust party gold:</source>
        <translation>Upravte zlato družiny:</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Současné</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nové</translation>
    </message>
    <message>
        <source>STEP 5</source>
        <translation>KROK 5</translation>
    </message>
    <message>
        <source>Save your saved game:</source>
        <translation>Uložte hru:</translation>
    </message>
    <message>
        <source>Save HDR File</source>
        <translation>Uložit soubor HDR</translation>
    </message>
</context>
<context>
    <name>VersionsCommand</name>
    <message>
        <source>Earlier versions are not kept: &quot;keep=false&quot; in the settings.</source>
        <extracomment>&quot;keep=false&quot; is the setting as written in the settings file.</extracomment>
        <translation>Starší verze se neuchovávají: v nastavení je &quot;keep=false&quot;.</translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <extracomment>%1: the version&apos;s party gold.</extracomment>
        <translation>Zlato: %1</translation>
    </message>
    <message>
        <source>Cannot be restored: %1</source>
        <extracomment>%1: why the version cannot be read.</extracomment>
        <translation>Nelze obnovit: %1</translation>
    </message>
    <message>
        <source>No earlier versions of %1 are kept.</source>
        <extracomment>%1: the saved game&apos;s header file.</extracomment>
        <translation>Žádné starší verze %1 nejsou uchovány.</translation>
    </message>
    <message>
        <source>%1  %2  %3 bytes  %4</source>
        <extracomment>One kept version: %1 its number, %2 when it was replaced, %3 its size in bytes, %4 what it holds. The columns are two spaces apart.</extracomment>
        <translation>%1  %2  %3 B  %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; beside it is not listed: it is the folder&apos;s last backup, and which saved game it came from is not known.</source>
        <extracomment>%1: the backup&apos;s file name, which stays as it is.</extracomment>
        <translation>&quot;%1&quot; vedle něj není uveden: je to poslední záloha ve složce a není známo, ze které uložené hry pochází.</translation>
    </message>
    <message>
        <source>There is no version %1 of %2: --versions lists them.</source>
        <extracomment>%1: the number asked for; %2: the saved game&apos;s header file.</extracomment>
        <translation>Verze %1 souboru %2 neexistuje: verze vypíše --versions.</translation>
    </message>
</context>
<context>
    <name>WindowPrompts</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation>Potvrdit uložení</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Potvrdit obnovení</translation>
    </message>
    <message>
        <source>Load Again</source>
        <translation>Načíst znovu</translation>
    </message>
</context>
<context>
    <name>vdhpromo::CharacterBox</name>
    <message>
        <source>%1 Experience Points</source>
        <extracomment>%1: the character&apos;s experience points, in digits.</extracomment>
        <translation>Zkušenosti: %1</translation>
    </message>
    <message>
        <source>%1: quest</source>
        <extracomment>What a screen reader says for a character&apos;s quest list: %1 is the character&apos;s name.</extracomment>
        <translation>%1: úkol</translation>
    </message>
    <message>
        <source>%1: new experience</source>
        <extracomment>What a screen reader says for a character&apos;s experience edit: %1 is the character&apos;s name.</extracomment>
        <translation>%1: nové zkušenosti</translation>
    </message>
</context>
<context>
    <name>vdhpromo::TMainForm</name>
    <message>
        <source>VDH Promotion Quest Editor v%1 by Quorveth</source>
        <extracomment>The window&apos;s title: %1 is the version (&quot;1.0&quot;).</extracomment>
        <translation>Editor úkolů povýšení VDH v%1, autor Quorveth</translation>
    </message>
    <message>
        <source>Promotion to modify</source>
        <translation>Povýšení k úpravě</translation>
    </message>
    <message>
        <source>New party gold</source>
        <translation>Nové zlato družiny</translation>
    </message>
    <message>
        <source>About vdhpromo...</source>
        <translation>O programu vdhpromo...</translation>
    </message>
    <message>
        <source>Current party gold</source>
        <translation>Současné zlato družiny</translation>
    </message>
    <message>
        <source>Current party gold: %1</source>
        <extracomment>%1: the party&apos;s gold, in digits.</extracomment>
        <translation>Současné zlato družiny: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before loading another file?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Chcete před načtením jiného souboru uložit změny v %1?</translation>
    </message>
    <message>
        <source>Select a saved game to load</source>
        <translation>Vyberte uloženou hru k načtení</translation>
    </message>
    <message>
        <source>Vardenholm Savegames (*.HDR)</source>
        <translation>Uložené hry Vardenholm (*.HDR)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Všechny soubory (*.*)</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before closing?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Chcete před zavřením uložit změny v %1?</translation>
    </message>
    <message>
        <source>Code page for names</source>
        <translation>Kódová stránka jmen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Automatic: %1</source>
        <extracomment>The code page picked for the game&apos;s folder or the system: %1 is its title.</extracomment>
        <translation>Automaticky: %1</translation>
    </message>
    <message>
        <source>Automatic (system)</source>
        <translation>Automaticky (systémová)</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before restoring an earlier version?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Chcete před obnovením starší verze uložit změny v %1?</translation>
    </message>
</context>
<context>
    <name>vdhpromo::VersionsDialog</name>
    <message>
        <source>Last written %1</source>
        <extracomment>%1: when the backup was last written.</extracomment>
        <translation>Naposledy zapsáno %1</translation>
    </message>
    <message>
        <source>The folder&apos;s last backup: which saved game it came from is not known.</source>
        <translation>Poslední záloha ve složce: není známo, ze které uložené hry pochází.</translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <extracomment>%1: the version&apos;s party gold.</extracomment>
        <translation>Zlato: %1</translation>
    </message>
    <message>
        <source>Cannot be restored:
%1</source>
        <extracomment>%1: why the version cannot be read, on the lines below.</extracomment>
        <translation>Nelze obnovit:
%1</translation>
    </message>
    <message>
        <source>Earlier versions of %1</source>
        <extracomment>%1: the saved game&apos;s file name.</extracomment>
        <translation>Starší verze %1</translation>
    </message>
    <message>
        <source>No earlier versions are kept of this saved game.</source>
        <translation>Z této uložené hry nejsou uchovány žádné starší verze.</translation>
    </message>
    <message>
        <source>Earlier versions, newest first:</source>
        <translation>Starší verze, od nejnovější:</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Nahrazeno</translation>
    </message>
    <message>
        <source>What it holds</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>&amp;Obnovit...</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Zobrazit ve &amp;složce</translation>
    </message>
</context>
</TS>
