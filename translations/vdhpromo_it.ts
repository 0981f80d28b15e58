<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>About</name>
    <message>
        <source>About Vardenholm Promotion Quest Editor</source>
        <translation>Informazioni sull&apos;editor delle missioni di promozione di Vardenholm</translation>
    </message>
    <message>
        <source>%1
Version %2, built with Qt %3, running on Qt %4.
Its command is vdhpromo; &quot;vdhpromo --help&quot; lists the command line&apos;s options.</source>
        <extracomment>%1: the program&apos;s title; %2: its version; %3: the Qt it was built with; %4: the Qt it runs on. &quot;vdhpromo --help&quot; is a command and stays as it is.</extracomment>
        <translation>%1
Versione %2, compilata con Qt %3, in esecuzione con Qt %4.
Il suo comando è vdhpromo; &quot;vdhpromo --help&quot; elenca le opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Qt (Core, Gui, Widgets) is linked into this program statically, under the GNU Lesser General Public License version 3; the licence texts of Qt, of the code inside it and of the MinGW-w64 and GCC runtimes are in the &quot;licenses&quot; folder beside the program. Qt&apos;s source is Debian&apos;s qt6-base source package of the version above; this program&apos;s source holds the script that built that Qt (scripts/build-qt-mingw) and the build files to link the program against a Qt of your own.</source>
        <translation>Qt (Core, Gui, Widgets) è collegato staticamente in questo programma, secondo la GNU Lesser General Public License versione 3; i testi delle licenze di Qt, del codice che contiene e delle librerie di runtime di MinGW-w64 e GCC si trovano nella cartella &quot;licenses&quot; accanto al programma. Il sorgente di Qt è il pacchetto sorgente qt6-base di Debian della versione indicata sopra; il sorgente di questo programma contiene lo script che ha compilato quel Qt (scripts/build-qt-mingw) e i file di compilazione per collegare il programma a un Qt proprio.</translation>
    </message>
    <message>
        <source>Qt (Core, Gui, Widgets) is used as the system&apos;s shared libraries, under the GNU Lesser General Public License version 3; its source is the qt6-base source package of your distribution.</source>
        <translation>Qt (Core, Gui, Widgets) è usato come librerie condivise del sistema, secondo la GNU Lesser General Public License versione 3; il suo sorgente è il pacchetto sorgente qt6-base della propria distribuzione.</translation>
    </message>
    <message>
        <source>Backups: every save keeps the previous version of the saved game as &quot;%1&quot; in the saved game&apos;s own folder.</source>
        <extracomment>%1: the backup&apos;s file name, which stays as it is.</extracomment>
        <translation>Copie di backup: a ogni salvataggio la versione precedente viene conservata come &quot;%1&quot; nella cartella del salvataggio stesso.</translation>
    </message>
    <message>
        <source>For the loaded saved game: %1</source>
        <extracomment>%1: the loaded saved game&apos;s folder.</extracomment>
        <translation>Per il salvataggio caricato: %1</translation>
    </message>
</context>
<context>
    <name>ChangeText</name>
    <message>
        <source>%1 goes onto the %2 quest.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words: &quot;Fighter-&gt;Crusader&quot;.</extracomment>
        <translation>%1 entra nella missione %2.</translation>
    </message>
    <message>
        <source>%1 comes off the %2 quest: not eligible for it.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>%1 esce dalla missione %2: non ha i requisiti.</translation>
    </message>
    <message>
        <source>%1 leaves the %2 quest: a character is on one promotion quest at a time.</source>
        <extracomment>%1 is a character&apos;s name, %2 the promotion whose quest it leaves, in the game&apos;s words: the character goes onto another quest.</extracomment>
        <translation>%1 lascia la missione %2: un personaggio può essere in una sola missione di promozione alla volta.</translation>
    </message>
    <message>
        <source>%1 comes off the %2 quest.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>%1 esce dalla missione %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed: the %2 quest no longer counts as turned in.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>La chiave di missione %1 viene rimossa: la missione %2 non risulta più consegnata.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed: an earlier stage of the %2 quest.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>La chiave di missione %1 viene rimossa: una fase precedente della missione %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed.</source>
        <extracomment>%1 is the quest key&apos;s number.</extracomment>
        <translation>La chiave di missione %1 viene rimossa.</translation>
    </message>
    <message>
        <source>Quest key %1 is added: the %2 quest counts as turned in.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>La chiave di missione %1 viene aggiunta: la missione %2 risulta consegnata.</translation>
    </message>
    <message>
        <source>Quest key %1 is added: an earlier stage of the %2 quest.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>La chiave di missione %1 viene aggiunta: una fase precedente della missione %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is added.</source>
        <extracomment>%1 is the quest key&apos;s number.</extracomment>
        <translation>La chiave di missione %1 viene aggiunta.</translation>
    </message>
    <message>
        <source>The restored version holds another party: %1 (the loaded one: %2).</source>
        <extracomment>%1 is the names of the restored version&apos;s four characters, %2 those of the loaded saved game&apos;s, each list joined by commas.</extracomment>
        <translation>La versione ripristinata contiene un altro gruppo: %1 (quello caricato: %2).</translation>
    </message>
    <message>
        <source>%1&apos;s name: %2 -&gt; %3.</source>
        <extracomment>%1 is the character&apos;s place (&quot;Character 2&quot;), %2 its name before, %3 after.</extracomment>
        <translation>Nome di %1: %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>%1&apos;s race and class: %2 -&gt; %3.</source>
        <extracomment>%1 is the character&apos;s place (&quot;Character 2&quot;), %2 its race and class before (&quot;Elf Ranger&quot;), %3 after.</extracomment>
        <translation>Razza e classe di %1: %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>Other data in the file differs; the file becomes %1 bytes long instead of %2.</source>
        <extracomment>%1 is the file&apos;s length in bytes after the restore, %2 its length before.</extracomment>
        <translation>Altri dati nel file sono diversi; il file diventa lungo %1 byte invece di %2.</translation>
    </message>
    <message>
        <source>Other data in the file differs.</source>
        <translation>Altri dati nel file sono diversi.</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3 (the largest it holds: the number typed is larger).</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 the field&apos;s largest value, which is saved.</extracomment>
        <translation>Esperienza di %1: %2 -&gt; %3 (il massimo che il campo può contenere: il numero inserito è più grande).</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3 (the field is empty).</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 is 0.</extracomment>
        <translation>Esperienza di %1: %2 -&gt; %3 (il campo è vuoto).</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3.</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 after.</extracomment>
        <translation>Esperienza di %1: %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2 (the largest it holds: the number typed is larger).</source>
        <extracomment>%1 is the gold before, %2 the field&apos;s largest value, which is saved.</extracomment>
        <translation>Oro del gruppo: %1 -&gt; %2 (il massimo che il campo può contenere: il numero inserito è più grande).</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2 (the field is empty).</source>
        <extracomment>%1 is the gold before, %2 is 0.</extracomment>
        <translation>Oro del gruppo: %1 -&gt; %2 (il campo è vuoto).</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2.</source>
        <extracomment>%1 is the gold before, %2 after.</extracomment>
        <translation>Oro del gruppo: %1 -&gt; %2.</translation>
    </message>
    <message>
        <source>another party</source>
        <translation>un altro gruppo</translation>
    </message>
    <message>
        <source>1 name</source>
        <translation>1 nome</translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n nome</numerusform>
            <numerusform>%n nomi</numerusform>
        </translation>
    </message>
    <message>
        <source>race and class of 1 character</source>
        <translation>razza e classe di 1 personaggio</translation>
    </message>
    <message numerus="yes">
        <source>race and class of %n characters</source>
        <translation>
            <numerusform>razza e classe di %n personaggio</numerusform>
            <numerusform>razza e classe di %n personaggi</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest change</source>
        <translation>1 modifica alle missioni</translation>
    </message>
    <message numerus="yes">
        <source>%n quest changes</source>
        <translation>
            <numerusform>%n modifica alle missioni</numerusform>
            <numerusform>%n modifiche alle missioni</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest key added</source>
        <translation>1 chiave di missione aggiunta</translation>
    </message>
    <message numerus="yes">
        <source>%n quest keys added</source>
        <translation>
            <numerusform>%n chiave di missione aggiunta</numerusform>
            <numerusform>%n chiavi di missione aggiunte</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest key removed</source>
        <translation>1 chiave di missione rimossa</translation>
    </message>
    <message numerus="yes">
        <source>%n quest keys removed</source>
        <translation>
            <numerusform>%n chiave di missione rimossa</numerusform>
            <numerusform>%n chiavi di missione rimosse</numerusform>
        </translation>
    </message>
    <message>
        <source>experience of 1 character</source>
        <translation>esperienza di 1 personaggio</translation>
    </message>
    <message numerus="yes">
        <source>experience of %n characters</source>
        <translation>
            <numerusform>esperienza di %n personaggio</numerusform>
            <numerusform>esperienza di %n personaggi</numerusform>
        </translation>
    </message>
    <message>
        <source>gold</source>
        <translation>oro</translation>
    </message>
    <message>
        <source>other data</source>
        <translation>altri dati</translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation>nessuna modifica</translation>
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
        <translation>Personaggio %1</translation>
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
        <translation>Thailandese</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Europa centrale</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cirillico</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>Europa occidentale</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greco</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Ebraico</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabo</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltico</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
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
        <translation>--restore richiede il numero di una versione, come le elenca --versions.</translation>
    </message>
    <message>
        <source>--codepage needs one of the code pages 874, 1250 to 1258 or 65001 (UTF-8).</source>
        <translation>--codepage richiede una delle tabelle codici 874, da 1250 a 1258 o 65001 (UTF-8).</translation>
    </message>
    <message>
        <source>--language needs one of the languages %1.</source>
        <extracomment>%1: the language codes, separated by commas (&quot;en, de, fr&quot;).</extracomment>
        <translation>--language richiede una delle lingue %1.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;. vdhpromo --help lists the options.</source>
        <extracomment>%1: the option as typed (&quot;--bogus&quot;).</extracomment>
        <translation>Opzione sconosciuta &quot;%1&quot;. vdhpromo --help elenca le opzioni.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be given together: vdhpromo runs one command at a time.</source>
        <extracomment>%1 and %2: two command options without their dashes (&quot;show&quot;, &quot;versions&quot;).</extracomment>
        <translation>--%1 e --%2 non possono essere indicate insieme: vdhpromo esegue un comando alla volta.</translation>
    </message>
    <message>
        <source>--%1 can be given only once.</source>
        <extracomment>%1: an option without its dashes (&quot;codepage&quot;).</extracomment>
        <translation>--%1 può essere indicata una sola volta.</translation>
    </message>
    <message>
        <source>The window loads one saved game&apos;s file, not both &quot;%1&quot; and &quot;%2&quot;.</source>
        <extracomment>%1 and %2: the first two files named on the command line.</extracomment>
        <translation>La finestra carica il file di un solo salvataggio, non sia &quot;%1&quot; sia &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>Begins --help&apos;s usage lines; the lines below it line up after it.</extracomment>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>--%1 needs one saved game&apos;s file.</source>
        <extracomment>%1: the command without its dashes (&quot;show&quot;).</extracomment>
        <translation>--%1 richiede il file di un salvataggio.</translation>
    </message>
    <message>
        <source>Puts the characters of a Vardenholm saved game on class-promotion quests, or sets their experience and the party gold. Without a command it opens the editor&apos;s window, and loads &lt;file&gt;, a saved game&apos;s header file (.HDR), when one is named.</source>
        <extracomment>--help&apos;s words on the program; the program breaks the lines.</extracomment>
        <translation>Mette i personaggi di un salvataggio di Vardenholm in missioni di promozione di classe, oppure imposta la loro esperienza e l&apos;oro del gruppo. Senza un comando apre la finestra dell&apos;editor e carica &lt;file&gt;, il file di intestazione di un salvataggio (.HDR), se indicato.</translation>
    </message>
    <message>
        <source>Commands (one at a time; each prints its answer and ends):</source>
        <extracomment>The heading of --help&apos;s commands.</extracomment>
        <translation>Comandi (uno alla volta; ognuno stampa la sua risposta e termina):</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of --help&apos;s options.</extracomment>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 the command failed, 2 the command line is wrong.</source>
        <extracomment>The last line of --help: the program&apos;s exit statuses, whose numbers stay.</extracomment>
        <translation>Stato di uscita: 0 fatto, 1 il comando non è riuscito, 2 la riga di comando è errata.</translation>
    </message>
    <message>
        <source>Prints what the window shows after loading &lt;file&gt; (names, race and class, quests, experience, gold).</source>
        <extracomment>--show&apos;s line in --help.</extracomment>
        <translation>Stampa ciò che la finestra mostra dopo aver caricato &lt;file&gt; (nomi, razza e classe, missioni, esperienza, oro).</translation>
    </message>
    <message>
        <source>Lists the earlier versions kept of &lt;file&gt;, numbered from 1, the newest.</source>
        <extracomment>--versions&apos; line in --help.</extracomment>
        <translation>Elenca le versioni precedenti conservate di &lt;file&gt;, numerate da 1 (la più recente).</translation>
    </message>
    <message>
        <source>Restores version &lt;N&gt; of &lt;file&gt; (as --versions numbers them) with a save, as the window does.</source>
        <extracomment>--restore&apos;s line in --help.</extracomment>
        <translation>Ripristina la versione &lt;N&gt; di &lt;file&gt; (con la numerazione di --versions) salvando, come fa la finestra.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <extracomment>--help&apos;s line in --help.</extracomment>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>Prints the version.</source>
        <extracomment>--version&apos;s line in --help.</extracomment>
        <translation>Stampa la versione.</translation>
    </message>
    <message>
        <source>Shows names in Windows code page &lt;N&gt; (874, 1250 to 1258, 65001 for UTF-8) instead of the one chosen for the game&apos;s folder or the system&apos;s.</source>
        <extracomment>--codepage&apos;s line in --help.</extracomment>
        <translation>Mostra i nomi nella tabella codici Windows &lt;N&gt; (874, da 1250 a 1258, 65001 per UTF-8) invece di quella scelta per la cartella del gioco o di quella del sistema.</translation>
    </message>
    <message>
        <source>Speaks the language &lt;code&gt; (%1) instead of the one chosen in the window or the system&apos;s.</source>
        <extracomment>--language&apos;s line in --help: %1 is the language codes, separated by commas (&quot;en, de, fr&quot;).</extracomment>
        <translation>Usa la lingua &lt;code&gt; (%1) invece di quella scelta nella finestra o di quella del sistema.</translation>
    </message>
</context>
<context>
    <name>EarlierVersions</name>
    <message>
        <source>%1: %2 experience, %3</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience points, %3 the quest it is on.</extracomment>
        <translation>%1: %2 punti esperienza, %3</translation>
    </message>
    <message>
        <source>the version in &quot;%1&quot;</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>la versione in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the folder&apos;s last backup, &quot;%1&quot;</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>l&apos;ultima copia di backup della cartella, &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the version replaced at %1</source>
        <extracomment>%1 is the date and time the version was replaced.</extracomment>
        <translation>la versione sostituita il %1</translation>
    </message>
    <message>
        <source>1 earlier version</source>
        <translation>1 versione precedente</translation>
    </message>
    <message numerus="yes">
        <source>%n earlier versions</source>
        <translation>
            <numerusform>%n versione precedente</numerusform>
            <numerusform>%n versioni precedenti</numerusform>
        </translation>
    </message>
    <message>
        <source>The previous version is in &quot;%1&quot; beside it.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>La versione precedente si trova accanto, in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Restored %1 to %2 (%3).</source>
        <extracomment>%1 is the saved game&apos;s file name, %2 the version restored, %3 what changed.</extracomment>
        <translation>Ripristinato %1 con %2 (%3).</translation>
    </message>
</context>
<context>
    <name>EditSession</name>
    <message>
        <source>Click OK to create a backup called &apos;vdhpromo.bak&apos; of the HDR file ONLY (overwriting any existing file with that name) and proceed with save</source>
        <translation>Fare clic su OK per creare una copia di backup chiamata &apos;vdhpromo.bak&apos; SOLO del file HDR (sovrascrivendo un eventuale file esistente con quel nome) e procedere con il salvataggio</translation>
    </message>
    <message>
        <source>Nothing will change: the saved game is written back as it is.</source>
        <translation>Non cambierà nulla: il salvataggio viene riscritto così com&apos;è.</translation>
    </message>
    <message>
        <source>This save will change:</source>
        <translation>Questo salvataggio modificherà:</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <extracomment>%1 is the saved game&apos;s file name, %2 what changed.</extracomment>
        <translation>Salvato %1 (%2).</translation>
    </message>
    <message>
        <source>Click OK to restore %1 of %2. Which saved game it came from is not known. Its party: %3. The loaded party: %4. The current version goes to &apos;%5&apos; and into the earlier versions, so that the restore can be undone.</source>
        <extracomment>%1 is the version, %2 the saved game&apos;s file name, %3 and %4 the names of the version&apos;s party and of the loaded one, %5 the backup&apos;s file name.</extracomment>
        <translation>Fare clic su OK per ripristinare %2 con %1. Non si sa da quale salvataggio provenga. Il suo gruppo: %3. Il gruppo caricato: %4. La versione attuale va in &apos;%5&apos; e tra le versioni precedenti, così che il ripristino possa essere annullato.</translation>
    </message>
    <message>
        <source>Click OK to restore %1 of %2. The current version goes to &apos;%3&apos; and into the earlier versions, so that the restore can be undone.</source>
        <extracomment>%1 is the version, %2 the saved game&apos;s file name, %3 the backup&apos;s file name.</extracomment>
        <translation>Fare clic su OK per ripristinare %2 con %1. La versione attuale va in &apos;%3&apos; e tra le versioni precedenti, così che il ripristino possa essere annullato.</translation>
    </message>
</context>
<context>
    <name>HeaderFileView</name>
    <message>
        <source>Loaded %1 from VirtualStore: the copy the game reads.</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>Caricato %1 da VirtualStore: la copia che legge il gioco.</translation>
    </message>
    <message>
        <source>Loaded %1. A save goes to the game&apos;s copy in VirtualStore.</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>Caricato %1. Il salvataggio andrà nella copia del gioco in VirtualStore.</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>Caricato %1</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>Invalid savegame: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Salvataggio non valido: %1</translation>
    </message>
    <message>
        <source>Duplicate quest keys found in %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Chiavi di missione duplicate in %1</translation>
    </message>
    <message>
        <source>%1 is on multiple advancement quests in %2</source>
        <extracomment>%1 is a character&apos;s name, %2 the path of the saved game&apos;s header file.</extracomment>
        <translation>%1 è in più missioni di promozione in %2</translation>
    </message>
    <message>
        <source>File is too short: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>File troppo corto: %1</translation>
    </message>
    <message>
        <source>Unable to open %1</source>
        <extracomment>%1 is the path of a file.</extracomment>
        <translation>Impossibile aprire %1</translation>
    </message>
    <message>
        <source>Unknown error during load of %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Errore sconosciuto durante il caricamento di %1</translation>
    </message>
    <message>
        <source>Unknown error during opening of %1</source>
        <extracomment>%1 is the path of a file.</extracomment>
        <translation>Errore sconosciuto durante l&apos;apertura di %1</translation>
    </message>
    <message>
        <source>Unknown error during file backup</source>
        <translation>Errore sconosciuto durante la copia di backup del file</translation>
    </message>
    <message>
        <source>The saved game has changed since it was loaded: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Il salvataggio è cambiato dopo il caricamento: %1</translation>
    </message>
    <message>
        <source>Error trying to write to new savegame
The saved game is kept in &quot;%1&quot;: %2</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the backup&apos;s path.</extracomment>
        <translation>Errore durante la scrittura del nuovo salvataggio
Il salvataggio è conservato in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted
Its previous version is only in &quot;%2&quot;: load it again to put that back first.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>L&apos;ultimo salvataggio di %1 è stato interrotto
La sua versione precedente si trova solo in &quot;%2&quot;: caricare di nuovo il file per ripristinarla prima.</translation>
    </message>
    <message>
        <source>Error trying to write to new savegame</source>
        <translation>Errore durante la scrittura del nuovo salvataggio</translation>
    </message>
    <message>
        <source>Cannot create a file in the folder %1.</source>
        <extracomment>%1 is the path of a folder.</extracomment>
        <translation>Impossibile creare un file nella cartella %1.</translation>
    </message>
    <message>
        <source>Cannot create a file in the folder %1: %2</source>
        <extracomment>%1 is the path of a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Impossibile creare un file nella cartella %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>&quot;%1&quot; è una cartella.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>&quot;%1&quot; è di sola lettura.</translation>
    </message>
    <message>
        <source>The backup could not be made durable.</source>
        <translation>Non è stato possibile scrivere la copia di backup in modo permanente sul disco.</translation>
    </message>
    <message>
        <source>The backup could not be made durable: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Non è stato possibile scrivere la copia di backup in modo permanente sul disco: %1</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>Il file è in uso da parte di un altro programma.</translation>
    </message>
    <message>
        <source>The file is &quot;%1&quot; or another name of it: a save would make it its own backup.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Il file è &quot;%1&quot; o un altro nome dello stesso file: salvandolo diventerebbe la propria copia di backup.</translation>
    </message>
    <message>
        <source>The note that the file is being written in place could not be written.</source>
        <translation>Non è stato possibile scrivere la nota che indica che il file viene riscritto sul posto.</translation>
    </message>
    <message>
        <source>The note that the file is being written in place could not be written: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Non è stato possibile scrivere la nota che indica che il file viene riscritto sul posto: %1</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; is as it was before this save: do not copy it over the saved game.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Il salvataggio non è cambiato. &quot;%1&quot; è com&apos;era prima di salvare: non deve essere copiato sopra il salvataggio.</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; is as it was before this save: do not copy it over the saved game. (%2)</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>Il salvataggio non è cambiato. &quot;%1&quot; è com&apos;era prima di salvare: non deve essere copiato sopra il salvataggio. (%2)</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; holds the same bytes.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Il salvataggio non è cambiato. &quot;%1&quot; contiene gli stessi byte.</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; holds the same bytes. (%2)</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>Il salvataggio non è cambiato. &quot;%1&quot; contiene gli stessi byte. (%2)</translation>
    </message>
    <message>
        <source>Close the game before saving: other programs cannot be seen for this file</source>
        <translation>Chiudere il gioco prima di salvare: non è possibile rilevare altri programmi che usano questo file</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted while it wrote the file: it may be torn, neither its previous version nor the saved one.
&quot;%2&quot; beside it holds the previous version, whole.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>L&apos;ultimo salvataggio di %1 è stato interrotto durante la scrittura del file: potrebbe essere scritto solo in parte, né la versione precedente né quella salvata.
&quot;%2&quot;, accanto, contiene la versione precedente completa.</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted while it wrote the file: it may be torn, neither its previous version nor the saved one.
&quot;%2&quot; no longer holds the previous version, so it cannot be put back. Nothing was changed.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>L&apos;ultimo salvataggio di %1 è stato interrotto durante la scrittura del file: potrebbe essere scritto solo in parte, né la versione precedente né quella salvata.
&quot;%2&quot; non contiene più la versione precedente, quindi non è possibile ripristinarla. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Put it back in place of the file?</source>
        <translation>Ripristinare la versione precedente al posto del file?</translation>
    </message>
    <message>
        <source>Load the file in the editor&apos;s window to put it back.</source>
        <translation>Caricare il file nella finestra dell&apos;editor per ripristinare la versione precedente.</translation>
    </message>
    <message>
        <source>The previous version was not kept among the earlier versions: it is larger than their limit of %1 MiB.</source>
        <extracomment>%1 is the history&apos;s size limit in mebibytes.</extracomment>
        <translation>La versione precedente non è stata conservata tra le versioni precedenti: supera il loro limite di %1 MiB.</translation>
    </message>
    <message>
        <source>The previous version was not kept among the earlier versions: the disk is full.</source>
        <translation>La versione precedente non è stata conservata tra le versioni precedenti: il disco è pieno.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions: %1 is a symbolic link to something that does not exist.</source>
        <extracomment>%1 is the path of a symbolic link.</extracomment>
        <translation>Non è stato possibile conservare la versione precedente tra le versioni precedenti: %1 è un collegamento simbolico a qualcosa che non esiste.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions.</source>
        <translation>Non è stato possibile conservare la versione precedente tra le versioni precedenti.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Non è stato possibile conservare la versione precedente tra le versioni precedenti: %1.</translation>
    </message>
    <message>
        <source>The oldest earlier version made room on the full disk.</source>
        <translation>La versione precedente più vecchia è stata eliminata per liberare spazio sul disco pieno.</translation>
    </message>
    <message numerus="yes">
        <source>The %n oldest earlier versions made room on the full disk.</source>
        <translation>
            <numerusform>%n versione precedente, la più vecchia, è stata eliminata per liberare spazio sul disco pieno.</numerusform>
            <numerusform>Le %n versioni precedenti più vecchie sono state eliminate per liberare spazio sul disco pieno.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestText</name>
    <message>
        <source>None (Modify XP and/or Gold)</source>
        <translation>Nessuna (modifica PE e/o oro)</translation>
    </message>
    <message>
        <source>Not On Any Advancement Quest</source>
        <translation>In nessuna missione di promozione</translation>
    </message>
    <message>
        <source>On %1 Promotion Quest</source>
        <extracomment>%1 is the promotion, in the game&apos;s own words: &quot;Fighter-&gt;Mercenary&quot;.</extracomment>
        <translation>Nella missione di promozione %1</translation>
    </message>
    <message>
        <source>Warning: You do not have this quest yet. Having characters on this quest may cause problems</source>
        <translation>Attenzione: questa missione non è ancora stata ottenuta. Mettere personaggi in questa missione può causare problemi</translation>
    </message>
    <message>
        <source>You have this quest but have not completed it. You can add or remove characters freely</source>
        <translation>La missione è stata ottenuta ma non completata. È possibile aggiungere o rimuovere personaggi liberamente</translation>
    </message>
    <message>
        <source>You have completed this quest, but have not turned it in yet. You can add or remove characters freely</source>
        <translation>La missione è stata completata ma non ancora consegnata. È possibile aggiungere o rimuovere personaggi liberamente</translation>
    </message>
    <message>
        <source>You must pull the final lever in the %1 again to promote additional characters</source>
        <extracomment>%1 is a place in the game, in its own words: &quot;Dunmarrow Lich Lab&quot;.</extracomment>
        <translation>Occorre tirare di nuovo l&apos;ultima leva in %1 per promuovere altri personaggi</translation>
    </message>
    <message>
        <source>You must go talk to %1 in %2 again to promote additional characters</source>
        <extracomment>%1 is a person in the game and %2 a place, in its own words: &quot;Haskel&quot;, &quot;Harrowmere City&quot;.</extracomment>
        <translation>Occorre tornare a parlare con %1 a %2 per promuovere altri personaggi</translation>
    </message>
    <message>
        <source>This character will be on this quest</source>
        <translation>Questo personaggio sarà in questa missione</translation>
    </message>
    <message>
        <source>This character is not eligible to be on this quest</source>
        <translation>Non può partecipare a questa missione</translation>
    </message>
    <message>
        <source>This character will be left on this quest anyways</source>
        <translation>Questo personaggio resterà comunque in questa missione</translation>
    </message>
    <message>
        <source>This character will not be on this quest</source>
        <translation>Questo personaggio non sarà in questa missione</translation>
    </message>
    <message>
        <source>Quest keys are inconsistant for this quest</source>
        <translation>Le chiavi di questa missione sono incoerenti</translation>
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
Questo file è di sola lettura.
Riprovare con un nome di file diverso.</translation>
    </message>
</context>
<context>
    <name>ShowCommand</name>
    <message>
        <source>%1 Experience Points</source>
        <extracomment>%1: the character&apos;s experience points, in digits.</extracomment>
        <translation>%1 punti esperienza</translation>
    </message>
    <message>
        <source>Party gold: %1</source>
        <extracomment>%1: the party&apos;s gold, in digits.</extracomment>
        <translation>Oro del gruppo: %1</translation>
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
        <translation>Tabella codici dei nomi...</translation>
    </message>
    <message>
        <source>About vdhpromo...</source>
        <translation>Informazioni su vdhpromo...</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>STEP 1</source>
        <translation>PASSO 1</translation>
    </message>
    <message>
        <source>Load your saved game:</source>
        <translation>Caricare il salvataggio:</translation>
    </message>
    <message>
        <source>Load HDR File</source>
        <translation>Carica file HDR</translation>
    </message>
    <message>
        <source>STEP 2</source>
        <translation>PASSO 2</translation>
    </message>
    <message>
        <source>Select ONE promotion to modify:</source>
        <translation>Scegliere UNA promozione da modificare:</translation>
    </message>
    <message>
        <source>None (Modify XP and/or Gold)</source>
        <translation>Nessuna (modifica PE e/o oro)</translation>
    </message>
    <message>
        <source>Select Promotion</source>
        <translation>Scegli promozione</translation>
    </message>
    <message>
        <source>STEP 3</source>
        <translation>PASSO 3</translation>
    </message>
    <message>
        <source>Adjust character properties:</source>
        <translation>Regolare le proprietà dei personaggi:</translation>
    </message>
    <message>
        <source>Enter New Experience Points:</source>
        <translation>Nuovi punti esperienza:</translation>
    </message>
    <message>
        <source>STEP 4</source>
        <translation>PASSO 4</translation>
    </message>
    <message>
        <source>Adjust party gold:</source>
        <translation>Regolare l&apos;oro del gruppo:</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Attuale</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>STEP 5</source>
        <translation>PASSO 5</translation>
    </message>
    <message>
        <source>Save your saved game:</source>
        <translation>Salvare la partita:</translation>
    </message>
    <message>
        <source>Save HDR File</source>
        <translation>Salva file HDR</translation>
    </message>
</context>
<context>
    <name>VersionsCommand</name>
    <message>
        <source>Earlier versions are not kept: &quot;keep=false&quot; in the settings.</source>
        <extracomment>&quot;keep=false&quot; is the setting as written in the settings file.</extracomment>
        <translation>Le versioni precedenti non vengono conservate: &quot;keep=false&quot; nelle impostazioni.</translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <extracomment>%1: the version&apos;s party gold.</extracomment>
        <translation>Oro: %1</translation>
    </message>
    <message>
        <source>Cannot be restored: %1</source>
        <extracomment>%1: why the version cannot be read.</extracomment>
        <translation>Impossibile ripristinare: %1</translation>
    </message>
    <message>
        <source>No earlier versions of %1 are kept.</source>
        <extracomment>%1: the saved game&apos;s header file.</extracomment>
        <translation>Non viene conservata nessuna versione precedente di %1.</translation>
    </message>
    <message>
        <source>%1  %2  %3 bytes  %4</source>
        <extracomment>One kept version: %1 its number, %2 when it was replaced, %3 its size in bytes, %4 what it holds. The columns are two spaces apart.</extracomment>
        <translation>%1  %2  %3 byte  %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; beside it is not listed: it is the folder&apos;s last backup, and which saved game it came from is not known.</source>
        <extracomment>%1: the backup&apos;s file name, which stays as it is.</extracomment>
        <translation>&quot;%1&quot;, accanto, non è elencato: è l&apos;ultima copia di backup della cartella e non si sa da quale salvataggio provenga.</translation>
    </message>
    <message>
        <source>There is no version %1 of %2: --versions lists them.</source>
        <extracomment>%1: the number asked for; %2: the saved game&apos;s header file.</extracomment>
        <translation>Non esiste la versione %1 di %2: --versions le elenca.</translation>
    </message>
</context>
<context>
    <name>WindowPrompts</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation>Conferma salvataggio</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Conferma ripristino</translation>
    </message>
    <message>
        <source>Load Again</source>
        <translation>Ricarica</translation>
    </message>
</context>
<context>
    <name>vdhpromo::CharacterBox</name>
    <message>
        <source>%1 Experience Points</source>
        <extracomment>%1: the character&apos;s experience points, in digits.</extracomment>
        <translation>%1 punti esperienza</translation>
    </message>
    <message>
        <source>%1: quest</source>
        <extracomment>What a screen reader says for a character&apos;s quest list: %1 is the character&apos;s name.</extracomment>
        <translation>%1: missione</translation>
    </message>
    <message>
        <source>%1: new experience</source>
        <extracomment>What a screen reader says for a character&apos;s experience edit: %1 is the character&apos;s name.</extracomment>
        <translation>%1: nuova esperienza</translation>
    </message>
</context>
<context>
    <name>vdhpromo::TMainForm</name>
    <message>
        <source>VDH Promotion Quest Editor v%1 by Quorveth</source>
        <extracomment>The window&apos;s title: %1 is the version (&quot;1.0&quot;).</extracomment>
        <translation>Editor delle missioni di promozione VDH v%1 di Quorveth</translation>
    </message>
    <message>
        <source>Promotion to modify</source>
        <translation>Promozione da modificare</translation>
    </message>
    <message>
        <source>New party gold</source>
        <translation>Nuovo oro del gruppo</translation>
    </message>
    <message>
        <source>About vdhpromo...</source>
        <translation>Informazioni su vdhpromo...</translation>
    </message>
    <message>
        <source>Current party gold</source>
        <translation>Oro attuale del gruppo</translation>
    </message>
    <message>
        <source>Current party gold: %1</source>
        <extracomment>%1: the party&apos;s gold, in digits.</extracomment>
        <translation>Oro attuale del gruppo: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before loading another file?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Salvare le modifiche a %1 prima di caricare un altro file?</translation>
    </message>
    <message>
        <source>Select a saved game to load</source>
        <translation>Scegliere un salvataggio da caricare</translation>
    </message>
    <message>
        <source>Vardenholm Savegames (*.HDR)</source>
        <translation>Salvataggi di Vardenholm (*.HDR)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before closing?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Salvare le modifiche a %1 prima di chiudere?</translation>
    </message>
    <message>
        <source>Code page for names</source>
        <translation>Tabella codici dei nomi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Automatic: %1</source>
        <extracomment>The code page picked for the game&apos;s folder or the system: %1 is its title.</extracomment>
        <translation>Automatica: %1</translation>
    </message>
    <message>
        <source>Automatic (system)</source>
        <translation>Automatica (sistema)</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before restoring an earlier version?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Salvare le modifiche a %1 prima di ripristinare una versione precedente?</translation>
    </message>
</context>
<context>
    <name>vdhpromo::VersionsDialog</name>
    <message>
        <source>Last written %1</source>
        <extracomment>%1: when the backup was last written.</extracomment>
        <translation>Ultima scrittura: %1</translation>
    </message>
    <message>
        <source>The folder&apos;s last backup: which saved game it came from is not known.</source>
        <translation>L&apos;ultima copia di backup della cartella: non si sa da quale salvataggio provenga.</translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <extracomment>%1: the version&apos;s party gold.</extracomment>
        <translation>Oro: %1</translation>
    </message>
    <message>
        <source>Cannot be restored:
%1</source>
        <extracomment>%1: why the version cannot be read, on the lines below.</extracomment>
        <translation>Impossibile ripristinare:
%1</translation>
    </message>
    <message>
        <source>Earlier versions of %1</source>
        <extracomment>%1: the saved game&apos;s file name.</extracomment>
        <translation>Versioni precedenti di %1</translation>
    </message>
    <message>
        <source>No earlier versions are kept of this saved game.</source>
        <translation>Non viene conservata nessuna versione precedente di questo salvataggio.</translation>
    </message>
    <message>
        <source>Earlier versions, newest first:</source>
        <translation>Versioni precedenti, dalla più recente:</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Sostituita</translation>
    </message>
    <message>
        <source>What it holds</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>&amp;Ripristina...</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Mostra nella &amp;cartella</translation>
    </message>
</context>
</TS>
