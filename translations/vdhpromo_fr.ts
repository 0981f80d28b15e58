<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>About Vardenholm Promotion Quest Editor</source>
        <translation>À propos de l&apos;éditeur de quêtes de promotion de Vardenholm</translation>
    </message>
    <message>
        <source>%1
Version %2, built with Qt %3, running on Qt %4.
Its command is vdhpromo; &quot;vdhpromo --help&quot; lists the command line&apos;s options.</source>
        <extracomment>%1: the program&apos;s title; %2: its version; %3: the Qt it was built with; %4: the Qt it runs on. &quot;vdhpromo --help&quot; is a command and stays as it is.</extracomment>
        <translation>%1
Version %2, compilée avec Qt %3, exécutée avec Qt %4.
Sa commande est vdhpromo ; « vdhpromo --help » liste les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Qt (Core, Gui, Widgets) is linked into this program statically, under the GNU Lesser General Public License version 3; the licence texts of Qt, of the code inside it and of the MinGW-w64 and GCC runtimes are in the &quot;licenses&quot; folder beside the program. Qt&apos;s source is Debian&apos;s qt6-base source package of the version above; this program&apos;s source holds the script that built that Qt (scripts/build-qt-mingw) and the build files to link the program against a Qt of your own.</source>
        <translation>Qt (Core, Gui, Widgets) est lié statiquement à ce programme, sous la licence GNU Lesser General Public License version 3 ; les textes de licence de Qt, du code qu&apos;il contient et des bibliothèques d&apos;exécution de MinGW-w64 et de GCC se trouvent dans le dossier « licenses » à côté du programme. Le code source de Qt est le paquet source qt6-base de Debian de la version ci-dessus ; le code source de ce programme contient le script qui a compilé ce Qt (scripts/build-qt-mingw) et les fichiers de compilation pour lier le programme à votre propre Qt.</translation>
    </message>
    <message>
        <source>Qt (Core, Gui, Widgets) is used as the system&apos;s shared libraries, under the GNU Lesser General Public License version 3; its source is the qt6-base source package of your distribution.</source>
        <translation>Qt (Core, Gui, Widgets) est utilisé sous forme de bibliothèques partagées du système, sous la licence GNU Lesser General Public License version 3 ; son code source est le paquet source qt6-base de votre distribution.</translation>
    </message>
    <message>
        <source>Backups: every save keeps the previous version of the saved game as &quot;%1&quot; in the saved game&apos;s own folder.</source>
        <extracomment>%1: the backup&apos;s file name, which stays as it is.</extracomment>
        <translation>Copies de secours : chaque enregistrement conserve la version précédente de la sauvegarde sous le nom « %1 », dans le dossier de la sauvegarde.</translation>
    </message>
    <message>
        <source>For the loaded saved game: %1</source>
        <extracomment>%1: the loaded saved game&apos;s folder.</extracomment>
        <translation>Pour la sauvegarde chargée : %1</translation>
    </message>
</context>
<context>
    <name>ChangeText</name>
    <message>
        <source>%1 goes onto the %2 quest.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words: &quot;Fighter-&gt;Crusader&quot;.</extracomment>
        <translation>%1 rejoint la quête %2.</translation>
    </message>
    <message>
        <source>%1 comes off the %2 quest: not eligible for it.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>%1 quitte la quête %2 : personnage non admissible.</translation>
    </message>
    <message>
        <source>%1 leaves the %2 quest: a character is on one promotion quest at a time.</source>
        <extracomment>%1 is a character&apos;s name, %2 the promotion whose quest it leaves, in the game&apos;s words: the character goes onto another quest.</extracomment>
        <translation>%1 quitte la quête %2 : un personnage ne suit qu&apos;une quête de promotion à la fois.</translation>
    </message>
    <message>
        <source>%1 comes off the %2 quest.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>%1 quitte la quête %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed: the %2 quest no longer counts as turned in.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>La clé de quête %1 est supprimée : la quête %2 ne compte plus comme rendue.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed: an earlier stage of the %2 quest.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>La clé de quête %1 est supprimée : une étape antérieure de la quête %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed.</source>
        <extracomment>%1 is the quest key&apos;s number.</extracomment>
        <translation>La clé de quête %1 est supprimée.</translation>
    </message>
    <message>
        <source>Quest key %1 is added: the %2 quest counts as turned in.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>La clé de quête %1 est ajoutée : la quête %2 compte comme rendue.</translation>
    </message>
    <message>
        <source>Quest key %1 is added: an earlier stage of the %2 quest.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>La clé de quête %1 est ajoutée : une étape antérieure de la quête %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is added.</source>
        <extracomment>%1 is the quest key&apos;s number.</extracomment>
        <translation>La clé de quête %1 est ajoutée.</translation>
    </message>
    <message>
        <source>The restored version holds another party: %1 (the loaded one: %2).</source>
        <extracomment>%1 is the names of the restored version&apos;s four characters, %2 those of the loaded saved game&apos;s, each list joined by commas.</extracomment>
        <translation>La version restaurée contient un autre groupe : %1 (groupe chargé : %2).</translation>
    </message>
    <message>
        <source>%1&apos;s name: %2 -&gt; %3.</source>
        <extracomment>%1 is the character&apos;s place (&quot;Character 2&quot;), %2 its name before, %3 after.</extracomment>
        <translation>Nom de %1 : %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>%1&apos;s race and class: %2 -&gt; %3.</source>
        <extracomment>%1 is the character&apos;s place (&quot;Character 2&quot;), %2 its race and class before (&quot;Elf Ranger&quot;), %3 after.</extracomment>
        <translation>Race et classe de %1 : %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>Other data in the file differs; the file becomes %1 bytes long instead of %2.</source>
        <extracomment>%1 is the file&apos;s length in bytes after the restore, %2 its length before.</extracomment>
        <translation>D&apos;autres données du fichier diffèrent ; le fichier fera %1 octets au lieu de %2.</translation>
    </message>
    <message>
        <source>Other data in the file differs.</source>
        <translation>D&apos;autres données du fichier diffèrent.</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3 (the largest it holds: the number typed is larger).</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 the field&apos;s largest value, which is saved.</extracomment>
        <translation>Expérience de %1 : %2 -&gt; %3 (le maximum que le champ peut contenir : le nombre saisi est plus grand).</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3 (the field is empty).</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 is 0.</extracomment>
        <translation>Expérience de %1 : %2 -&gt; %3 (le champ est vide).</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3.</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 after.</extracomment>
        <translation>Expérience de %1 : %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2 (the largest it holds: the number typed is larger).</source>
        <extracomment>%1 is the gold before, %2 the field&apos;s largest value, which is saved.</extracomment>
        <translation>Or du groupe : %1 -&gt; %2 (le maximum que le champ peut contenir : le nombre saisi est plus grand).</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2 (the field is empty).</source>
        <extracomment>%1 is the gold before, %2 is 0.</extracomment>
        <translation>Or du groupe : %1 -&gt; %2 (le champ est vide).</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2.</source>
        <extracomment>%1 is the gold before, %2 after.</extracomment>
        <translation>Or du groupe : %1 -&gt; %2.</translation>
    </message>
    <message>
        <source>another party</source>
        <translation>un autre groupe</translation>
    </message>
    <message>
        <source>1 name</source>
        <translation>1 nom</translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n nom</numerusform>
            <numerusform>%n noms</numerusform>
        </translation>
    </message>
    <message>
        <source>race and class of 1 character</source>
        <translation>race et classe d&apos;un personnage</translation>
    </message>
    <message numerus="yes">
        <source>race and class of %n characters</source>
        <translation>
            <numerusform>race et classe de %n personnage</numerusform>
            <numerusform>race et classe de %n personnages</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest change</source>
        <translation>1 changement de quête</translation>
    </message>
    <message numerus="yes">
        <source>%n quest changes</source>
        <translation>
            <numerusform>%n changement de quête</numerusform>
            <numerusform>%n changements de quête</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest key added</source>
        <translation>1 clé de quête ajoutée</translation>
    </message>
    <message numerus="yes">
        <source>%n quest keys added</source>
        <translation>
            <numerusform>%n clé de quête ajoutée</numerusform>
            <numerusform>%n clés de quête ajoutées</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest key removed</source>
        <translation>1 clé de quête supprimée</translation>
    </message>
    <message numerus="yes">
        <source>%n quest keys removed</source>
        <translation>
            <numerusform>%n clé de quête supprimée</numerusform>
            <numerusform>%n clés de quête supprimées</numerusform>
        </translation>
    </message>
    <message>
        <source>experience of 1 character</source>
        <translation>expérience d&apos;un personnage</translation>
    </message>
    <message numerus="yes">
        <source>experience of %n characters</source>
        <translation>
            <numerusform>expérience de %n personnage</numerusform>
            <numerusform>expérience de %n personnages</numerusform>
        </translation>
    </message>
    <message>
        <source>gold</source>
        <translation>or</translation>
    </message>
    <message>
        <source>other data</source>
        <translation>autres données</translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation>aucun changement</translation>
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
        <translation>Personnage %1</translation>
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
        <translation>Thaï</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Europe centrale</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrillique</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>Europe occidentale</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Balte</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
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
        <translation>--restore demande le numéro d&apos;une version, tel que --versions les liste.</translation>
    </message>
    <message>
        <source>--codepage needs one of the code pages 874, 1250 to 1258 or 65001 (UTF-8).</source>
        <translation>--codepage demande l&apos;une des pages de codes 874, 1250 à 1258 ou 65001 (UTF-8).</translation>
    </message>
    <message>
        <source>--language needs one of the languages %1.</source>
        <extracomment>%1: the language codes, separated by commas (&quot;en, de, fr&quot;).</extracomment>
        <translation>--language demande l&apos;une des langues %1.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;. vdhpromo --help lists the options.</source>
        <extracomment>%1: the option as typed (&quot;--bogus&quot;).</extracomment>
        <translation>Option inconnue « %1 ». vdhpromo --help liste les options.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be given together: vdhpromo runs one command at a time.</source>
        <extracomment>%1 and %2: two command options without their dashes (&quot;show&quot;, &quot;versions&quot;).</extracomment>
        <translation>--%1 et --%2 ne peuvent pas être indiquées ensemble : vdhpromo exécute une seule commande à la fois.</translation>
    </message>
    <message>
        <source>--%1 can be given only once.</source>
        <extracomment>%1: an option without its dashes (&quot;codepage&quot;).</extracomment>
        <translation>--%1 ne peut être indiquée qu&apos;une seule fois.</translation>
    </message>
    <message>
        <source>The window loads one saved game&apos;s file, not both &quot;%1&quot; and &quot;%2&quot;.</source>
        <extracomment>%1 and %2: the first two files named on the command line.</extracomment>
        <translation>La fenêtre charge le fichier d&apos;une seule sauvegarde, pas à la fois « %1 » et « %2 ».</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>Begins --help&apos;s usage lines; the lines below it line up after it.</extracomment>
        <translation>Usage :</translation>
    </message>
    <message>
        <source>--%1 needs one saved game&apos;s file.</source>
        <extracomment>%1: the command without its dashes (&quot;show&quot;).</extracomment>
        <translation>--%1 demande le fichier d&apos;une sauvegarde.</translation>
    </message>
    <message>
        <source>Puts the characters of a Vardenholm saved game on class-promotion quests, or sets their experience and the party gold. Without a command it opens the editor&apos;s window, and loads &lt;file&gt;, a saved game&apos;s header file (.HDR), when one is named.</source>
        <extracomment>--help&apos;s words on the program; the program breaks the lines.</extracomment>
        <translation>Place les personnages d&apos;une sauvegarde de Vardenholm sur des quêtes de promotion de classe, ou modifie leur expérience et l&apos;or du groupe. Sans commande, ouvre la fenêtre de l&apos;éditeur et charge &lt;file&gt;, le fichier d&apos;en-tête d&apos;une sauvegarde (.HDR), s&apos;il est indiqué.</translation>
    </message>
    <message>
        <source>Commands (one at a time; each prints its answer and ends):</source>
        <extracomment>The heading of --help&apos;s commands.</extracomment>
        <translation>Commandes (une à la fois ; chacune affiche sa réponse et se termine) :</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of --help&apos;s options.</extracomment>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 the command failed, 2 the command line is wrong.</source>
        <extracomment>The last line of --help: the program&apos;s exit statuses, whose numbers stay.</extracomment>
        <translation>Code de sortie : 0 terminé, 1 la commande a échoué, 2 la ligne de commande est incorrecte.</translation>
    </message>
    <message>
        <source>Prints what the window shows after loading &lt;file&gt; (names, race and class, quests, experience, gold).</source>
        <extracomment>--show&apos;s line in --help.</extracomment>
        <translation>Affiche ce que montre la fenêtre après le chargement de &lt;file&gt; (noms, race et classe, quêtes, expérience, or).</translation>
    </message>
    <message>
        <source>Lists the earlier versions kept of &lt;file&gt;, numbered from 1, the newest.</source>
        <extracomment>--versions&apos; line in --help.</extracomment>
        <translation>Liste les versions antérieures conservées de &lt;file&gt;, numérotées à partir de 1 (la plus récente).</translation>
    </message>
    <message>
        <source>Restores version &lt;N&gt; of &lt;file&gt; (as --versions numbers them) with a save, as the window does.</source>
        <extracomment>--restore&apos;s line in --help.</extracomment>
        <translation>Restaure la version &lt;N&gt; de &lt;file&gt; (numérotée comme par --versions) en enregistrant, comme le fait la fenêtre.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <extracomment>--help&apos;s line in --help.</extracomment>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Prints the version.</source>
        <extracomment>--version&apos;s line in --help.</extracomment>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>Shows names in Windows code page &lt;N&gt; (874, 1250 to 1258, 65001 for UTF-8) instead of the one chosen for the game&apos;s folder or the system&apos;s.</source>
        <extracomment>--codepage&apos;s line in --help.</extracomment>
        <translation>Affiche les noms dans la page de codes Windows &lt;N&gt; (874, 1250 à 1258, 65001 pour UTF-8) au lieu de celle choisie pour le dossier du jeu ou de celle du système.</translation>
    </message>
    <message>
        <source>Speaks the language &lt;code&gt; (%1) instead of the one chosen in the window or the system&apos;s.</source>
        <extracomment>--language&apos;s line in --help: %1 is the language codes, separated by commas (&quot;en, de, fr&quot;).</extracomment>
        <translation>Utilise la langue &lt;code&gt; (%1) au lieu de celle choisie dans la fenêtre ou de celle du système.</translation>
    </message>
</context>
<context>
    <name>EarlierVersions</name>
    <message>
        <source>%1: %2 experience, %3</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience points, %3 the quest it is on.</extracomment>
        <translation>%1 : %2 points d&apos;expérience, %3</translation>
    </message>
    <message>
        <source>the version in &quot;%1&quot;</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>la version contenue dans « %1 »</translation>
    </message>
    <message>
        <source>the folder&apos;s last backup, &quot;%1&quot;</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>la dernière copie de secours du dossier, « %1 »</translation>
    </message>
    <message>
        <source>the version replaced at %1</source>
        <extracomment>%1 is the date and time the version was replaced.</extracomment>
        <translation>la version remplacée le %1</translation>
    </message>
    <message>
        <source>1 earlier version</source>
        <translation>1 version antérieure</translation>
    </message>
    <message numerus="yes">
        <source>%n earlier versions</source>
        <translation>
            <numerusform>%n version antérieure</numerusform>
            <numerusform>%n versions antérieures</numerusform>
        </translation>
    </message>
    <message>
        <source>The previous version is in &quot;%1&quot; beside it.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>La version précédente se trouve à côté, dans « %1 ».</translation>
    </message>
    <message>
        <source>Restored %1 to %2 (%3).</source>
        <extracomment>%1 is the saved game&apos;s file name, %2 the version restored, %3 what changed.</extracomment>
        <translation>%1 restauré à partir de %2 (%3).</translation>
    </message>
</context>
<context>
    <name>EditSession</name>
    <message>
        <source>Click OK to create a backup called &apos;vdhpromo.bak&apos; of the HDR file ONLY (overwriting any existing file with that name) and proceed with save</source>
        <translation>Cliquez sur OK pour créer une copie de secours nommée « vdhpromo.bak » du fichier HDR UNIQUEMENT (en écrasant tout fichier existant portant ce nom) et poursuivre l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Nothing will change: the saved game is written back as it is.</source>
        <translation>Rien ne changera : la sauvegarde est réécrite telle quelle.</translation>
    </message>
    <message>
        <source>This save will change:</source>
        <translation>Cet enregistrement modifiera :</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <extracomment>%1 is the saved game&apos;s file name, %2 what changed.</extracomment>
        <translation>%1 enregistré (%2).</translation>
    </message>
    <message>
        <source>Click OK to restore %1 of %2. Which saved game it came from is not known. Its party: %3. The loaded party: %4. The current version goes to &apos;%5&apos; and into the earlier versions, so that the restore can be undone.</source>
        <extracomment>%1 is the version, %2 the saved game&apos;s file name, %3 and %4 the names of the version&apos;s party and of the loaded one, %5 the backup&apos;s file name.</extracomment>
        <translation>Cliquez sur OK pour restaurer %2 à partir de %1. On ne sait pas de quelle sauvegarde elle provient. Son groupe : %3. Le groupe chargé : %4. La version actuelle va dans « %5 » et parmi les versions antérieures, pour que la restauration puisse être annulée.</translation>
    </message>
    <message>
        <source>Click OK to restore %1 of %2. The current version goes to &apos;%3&apos; and into the earlier versions, so that the restore can be undone.</source>
        <extracomment>%1 is the version, %2 the saved game&apos;s file name, %3 the backup&apos;s file name.</extracomment>
        <translation>Cliquez sur OK pour restaurer %2 à partir de %1. La version actuelle va dans « %3 » et parmi les versions antérieures, pour que la restauration puisse être annulée.</translation>
    </message>
</context>
<context>
    <name>HeaderFileView</name>
    <message>
        <source>Loaded %1 from VirtualStore: the copy the game reads.</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>%1 chargé depuis VirtualStore : la copie que lit le jeu.</translation>
    </message>
    <message>
        <source>Loaded %1. A save goes to the game&apos;s copy in VirtualStore.</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>%1 chargé. Un enregistrement ira dans la copie du jeu, dans VirtualStore.</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>%1 chargé</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>Invalid savegame: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Sauvegarde non valide : %1</translation>
    </message>
    <message>
        <source>Duplicate quest keys found in %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Clés de quête en double dans %1</translation>
    </message>
    <message>
        <source>%1 is on multiple advancement quests in %2</source>
        <extracomment>%1 is a character&apos;s name, %2 the path of the saved game&apos;s header file.</extracomment>
        <translation>%1 est sur plusieurs quêtes de promotion dans %2</translation>
    </message>
    <message>
        <source>File is too short: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Fichier trop court : %1</translation>
    </message>
    <message>
        <source>Unable to open %1</source>
        <extracomment>%1 is the path of a file.</extracomment>
        <translation>Impossible d&apos;ouvrir %1</translation>
    </message>
    <message>
        <source>Unknown error during load of %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Erreur inconnue lors du chargement de %1</translation>
    </message>
    <message>
        <source>Unknown error during opening of %1</source>
        <extracomment>%1 is the path of a file.</extracomment>
        <translation>Erreur inconnue lors de l&apos;ouverture de %1</translation>
    </message>
    <message>
        <source>Unknown error during file backup</source>
        <translation>Erreur inconnue lors de la copie de secours du fichier</translation>
    </message>
    <message>
        <source>The saved game has changed since it was loaded: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>La sauvegarde a été modifiée depuis son chargement : %1</translation>
    </message>
    <message>
        <source>Error trying to write to new savegame
The saved game is kept in &quot;%1&quot;: %2</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the backup&apos;s path.</extracomment>
        <translation>Erreur lors de l&apos;écriture de la nouvelle sauvegarde
La sauvegarde est conservée dans « %1 » : %2</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted
Its previous version is only in &quot;%2&quot;: load it again to put that back first.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>Le dernier enregistrement de %1 a été interrompu
Sa version précédente ne se trouve plus que dans « %2 » : rechargez le fichier pour d&apos;abord la remettre en place.</translation>
    </message>
    <message>
        <source>Error trying to write to new savegame</source>
        <translation>Erreur lors de l&apos;écriture de la nouvelle sauvegarde</translation>
    </message>
    <message>
        <source>Cannot create a file in the folder %1.</source>
        <extracomment>%1 is the path of a folder.</extracomment>
        <translation>Impossible de créer un fichier dans le dossier %1.</translation>
    </message>
    <message>
        <source>Cannot create a file in the folder %1: %2</source>
        <extracomment>%1 is the path of a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible de créer un fichier dans le dossier %1 : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>« %1 » est un dossier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>« %1 » est en lecture seule.</translation>
    </message>
    <message>
        <source>The backup could not be made durable.</source>
        <translation>La copie de secours n&apos;a pas pu être écrite durablement sur le disque.</translation>
    </message>
    <message>
        <source>The backup could not be made durable: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>La copie de secours n&apos;a pas pu être écrite durablement sur le disque : %1</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>Le fichier est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>The file is &quot;%1&quot; or another name of it: a save would make it its own backup.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Le fichier est « %1 » ou l&apos;un de ses autres noms : l&apos;enregistrer en ferait sa propre copie de secours.</translation>
    </message>
    <message>
        <source>The note that the file is being written in place could not be written.</source>
        <translation>La note indiquant que le fichier est en cours de réécriture sur place n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>The note that the file is being written in place could not be written: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>La note indiquant que le fichier est en cours de réécriture sur place n&apos;a pas pu être écrite : %1</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; is as it was before this save: do not copy it over the saved game.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>La sauvegarde n&apos;a pas été modifiée. « %1 » est tel qu&apos;avant cet enregistrement : ne le copiez pas par-dessus la sauvegarde.</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; is as it was before this save: do not copy it over the saved game. (%2)</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>La sauvegarde n&apos;a pas été modifiée. « %1 » est tel qu&apos;avant cet enregistrement : ne le copiez pas par-dessus la sauvegarde. (%2)</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; holds the same bytes.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>La sauvegarde n&apos;a pas été modifiée. « %1 » contient les mêmes octets.</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; holds the same bytes. (%2)</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>La sauvegarde n&apos;a pas été modifiée. « %1 » contient les mêmes octets. (%2)</translation>
    </message>
    <message>
        <source>Close the game before saving: other programs cannot be seen for this file</source>
        <translation>Fermez le jeu avant d&apos;enregistrer : les autres programmes qui utilisent ce fichier ne peuvent pas être détectés</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted while it wrote the file: it may be torn, neither its previous version nor the saved one.
&quot;%2&quot; beside it holds the previous version, whole.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>Le dernier enregistrement de %1 a été interrompu pendant l&apos;écriture du fichier : il est peut-être à moitié écrit, ni sa version précédente ni la version enregistrée.
« %2 », à côté, contient la version précédente complète.</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted while it wrote the file: it may be torn, neither its previous version nor the saved one.
&quot;%2&quot; no longer holds the previous version, so it cannot be put back. Nothing was changed.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>Le dernier enregistrement de %1 a été interrompu pendant l&apos;écriture du fichier : il est peut-être à moitié écrit, ni sa version précédente ni la version enregistrée.
« %2 » ne contient plus la version précédente, elle ne peut donc pas être remise en place. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Put it back in place of the file?</source>
        <translation>Remettre cette version à la place du fichier ?</translation>
    </message>
    <message>
        <source>Load the file in the editor&apos;s window to put it back.</source>
        <translation>Chargez le fichier dans la fenêtre de l&apos;éditeur pour remettre cette version en place.</translation>
    </message>
    <message>
        <source>The previous version was not kept among the earlier versions: it is larger than their limit of %1 MiB.</source>
        <extracomment>%1 is the history&apos;s size limit in mebibytes.</extracomment>
        <translation>La version précédente n&apos;a pas été conservée parmi les versions antérieures : elle dépasse leur limite de %1 Mio.</translation>
    </message>
    <message>
        <source>The previous version was not kept among the earlier versions: the disk is full.</source>
        <translation>La version précédente n&apos;a pas été conservée parmi les versions antérieures : le disque est plein.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions: %1 is a symbolic link to something that does not exist.</source>
        <extracomment>%1 is the path of a symbolic link.</extracomment>
        <translation>La version précédente n&apos;a pas pu être conservée parmi les versions antérieures : %1 est un lien symbolique vers quelque chose qui n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions.</source>
        <translation>La version précédente n&apos;a pas pu être conservée parmi les versions antérieures.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>La version précédente n&apos;a pas pu être conservée parmi les versions antérieures : %1.</translation>
    </message>
    <message>
        <source>The oldest earlier version made room on the full disk.</source>
        <translation>La plus ancienne version antérieure a été supprimée pour libérer de la place sur le disque plein.</translation>
    </message>
    <message numerus="yes">
        <source>The %n oldest earlier versions made room on the full disk.</source>
        <translation>
            <numerusform>%n version antérieure, la plus ancienne, a été supprimée pour libérer de la place sur le disque plein.</numerusform>
            <numerusform>Les %n plus anciennes versions antérieures ont été supprimées pour libérer de la place sur le disque plein.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestText</name>
    <message>
        <source>None (Modify XP and/or Gold)</source>
        <translation>Aucune (modifier XP et/ou or)</translation>
    </message>
    <message>
        <source>Not On Any Advancement Quest</source>
        <translation>Sur aucune quête de promotion</translation>
    </message>
    <message>
        <source>On %1 Promotion Quest</source>
        <extracomment>%1 is the promotion, in the game&apos;s own words: &quot;Fighter-&gt;Mercenary&quot;.</extracomment>
        <translation>Sur la quête de promotion %1</translation>
    </message>
    <message>
        <source>Warning: You do not have this quest yet. Having characters on this quest may cause problems</source>
        <translation>Attention : vous n&apos;avez pas encore cette quête. Y placer des personnages peut causer des problèmes</translation>
    </message>
    <message>
        <source>You have this quest but have not completed it. You can add or remove characters freely</source>
        <translation>Vous avez cette quête mais ne l&apos;avez pas terminée. Vous pouvez ajouter ou retirer des personnages librement</translation>
    </message>
    <message>
        <source>You have completed this quest, but have not turned it in yet. You can add or remove characters freely</source>
        <translation>Vous avez terminé cette quête, mais ne l&apos;avez pas encore rendue. Vous pouvez ajouter ou retirer des personnages librement</translation>
    </message>
    <message>
        <source>You must pull the final lever in the %1 again to promote additional characters</source>
        <extracomment>%1 is a place in the game, in its own words: &quot;Dunmarrow Lich Lab&quot;.</extracomment>
        <translation>Vous devez de nouveau tirer le dernier levier dans %1 pour promouvoir d&apos;autres personnages</translation>
    </message>
    <message>
        <source>You must go talk to %1 in %2 again to promote additional characters</source>
        <extracomment>%1 is a person in the game and %2 a place, in its own words: &quot;Haskel&quot;, &quot;Harrowmere City&quot;.</extracomment>
        <translation>Vous devez de nouveau parler à %1 à %2 pour promouvoir d&apos;autres personnages</translation>
    </message>
    <message>
        <source>This character will be on this quest</source>
        <translation>Ce personnage sera sur cette quête</translation>
    </message>
    <message>
        <source>This character is not eligible to be on this quest</source>
        <translation>Ce personnage ne peut pas être sur cette quête</translation>
    </message>
    <message>
        <source>This character will be left on this quest anyways</source>
        <translation>Ce personnage restera quand même sur cette quête</translation>
    </message>
    <message>
        <source>This character will not be on this quest</source>
        <translation>Ce personnage ne sera pas sur cette quête</translation>
    </message>
    <message>
        <source>Quest keys are inconsistant for this quest</source>
        <translation>Les clés de quête de cette quête sont incohérentes</translation>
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
Ce fichier est en lecture seule.
Réessayez avec un autre nom de fichier.</translation>
    </message>
</context>
<context>
    <name>ShowCommand</name>
    <message>
        <source>%1 Experience Points</source>
        <extracomment>%1: the character&apos;s experience points, in digits.</extracomment>
        <translation>%1 points d&apos;expérience</translation>
    </message>
    <message>
        <source>Party gold: %1</source>
        <extracomment>%1: the party&apos;s gold, in digits.</extracomment>
        <translation>Or du groupe : %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A character&apos;s heading: %1 is its place in the party (&quot;Character 1&quot;), %2 its name.</extracomment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>Code page for names...</source>
        <translation>Page de codes des noms...</translation>
    </message>
    <message>
        <source>About vdhpromo...</source>
        <translation>À propos de vdhpromo...</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>STEP 1</source>
        <translation>ÉTAPE 1</translation>
    </message>
    <message>
        <source>Load your saved game:</source>
        <translation>Chargez votre sauvegarde :</translation>
    </message>
    <message>
        <source>Load HDR File</source>
        <translation>Charger le fichier HDR</translation>
    </message>
    <message>
        <source>STEP 2</source>
        <translation>ÉTAPE 2</translation>
    </message>
    <message>
        <source>Select ONE promotion to modify:</source>
        <translation>Choisissez UNE promotion à modifier :</translation>
    </message>
    <message>
        <source>None (Modify XP and/or Gold)</source>
        <translation>Aucune (modifier XP et/ou or)</translation>
    </message>
    <message>
        <source>Select Promotion</source>
        <translation>Choisir la promotion</translation>
    </message>
    <message>
        <source>STEP 3</source>
        <translation>ÉTAPE 3</translation>
    </message>
    <message>
        <source>Adjust character properties:</source>
        <translation>Ajustez les caractéristiques des personnages :</translation>
    </message>
    <message>
        <source>Enter New Experience Points:</source>
        <translation>Nouveaux points d&apos;expérience :</translation>
    </message>
    <message>
        <source>STEP 4</source>
        <translation>ÉTAPE 4</translation>
    </message>
    <message>
        <source>Adjust party gold:</source>
        <translation>Ajustez l&apos;or du groupe :</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>STEP 5</source>
        <translation>ÉTAPE 5</translation>
    </message>
    <message>
        <source>Save your saved game:</source>
        <translation>Enregistrez votre sauvegarde :</translation>
    </message>
    <message>
        <source>Save HDR File</source>
        <translation>Enregistrer le fichier HDR</translation>
    </message>
</context>
<context>
    <name>VersionsCommand</name>
    <message>
        <source>Earlier versions are not kept: &quot;keep=false&quot; in the settings.</source>
        <extracomment>&quot;keep=false&quot; is the setting as written in the settings file.</extracomment>
        <translation>Les versions antérieures ne sont pas conservées : « keep=false » dans les paramètres.</translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <extracomment>%1: the version&apos;s party gold.</extracomment>
        <translation>Or : %1</translation>
    </message>
    <message>
        <source>Cannot be restored: %1</source>
        <extracomment>%1: why the version cannot be read.</extracomment>
        <translation>Restauration impossible : %1</translation>
    </message>
    <message>
        <source>No earlier versions of %1 are kept.</source>
        <extracomment>%1: the saved game&apos;s header file.</extracomment>
        <translation>Aucune version antérieure de %1 n&apos;est conservée.</translation>
    </message>
    <message>
        <source>%1  %2  %3 bytes  %4</source>
        <extracomment>One kept version: %1 its number, %2 when it was replaced, %3 its size in bytes, %4 what it holds. The columns are two spaces apart.</extracomment>
        <translation>%1  %2  %3 octets  %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; beside it is not listed: it is the folder&apos;s last backup, and which saved game it came from is not known.</source>
        <extracomment>%1: the backup&apos;s file name, which stays as it is.</extracomment>
        <translation>« %1 », à côté, n&apos;est pas listé : c&apos;est la dernière copie de secours du dossier, et on ne sait pas de quelle sauvegarde elle provient.</translation>
    </message>
    <message>
        <source>There is no version %1 of %2: --versions lists them.</source>
        <extracomment>%1: the number asked for; %2: the saved game&apos;s header file.</extracomment>
        <translation>Il n&apos;y a pas de version %1 de %2 : --versions les liste.</translation>
    </message>
</context>
<context>
    <name>WindowPrompts</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation>Confirmer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Confirmer la restauration</translation>
    </message>
    <message>
        <source>Load Again</source>
        <translation>Charger de nouveau</translation>
    </message>
</context>
<context>
    <name>vdhpromo::CharacterBox</name>
    <message>
        <source>%1 Experience Points</source>
        <extracomment>%1: the character&apos;s experience points, in digits.</extracomment>
        <translation>%1 points d&apos;expérience</translation>
    </message>
    <message>
        <source>%1: quest</source>
        <extracomment>What a screen reader says for a character&apos;s quest list: %1 is the character&apos;s name.</extracomment>
        <translation>%1 : quête</translation>
    </message>
    <message>
        <source>%1: new experience</source>
        <extracomment>What a screen reader says for a character&apos;s experience edit: %1 is the character&apos;s name.</extracomment>
        <translation>%1 : nouvelle expérience</translation>
    </message>
</context>
<context>
    <name>vdhpromo::TMainForm</name>
    <message>
        <source>VDH Promotion Quest Editor v%1 by Quorveth</source>
        <extracomment>The window&apos;s title: %1 is the version (&quot;1.0&quot;).</extracomment>
        <translation>Éditeur de quêtes de promotion VDH v%1 par Quorveth</translation>
    </message>
    <message>
        <source>Promotion to modify</source>
        <translation>Promotion à modifier</translation>
    </message>
    <message>
        <source>New party gold</source>
        <translation>Nouvel or du groupe</translation>
    </message>
    <message>
        <source>About vdhpromo...</source>
        <translation>À propos de vdhpromo...</translation>
    </message>
    <message>
        <source>Current party gold</source>
        <translation>Or actuel du groupe</translation>
    </message>
    <message>
        <source>Current party gold: %1</source>
        <extracomment>%1: the party&apos;s gold, in digits.</extracomment>
        <translation>Or actuel du groupe : %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before loading another file?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Voulez-vous enregistrer les modifications de %1 avant de charger un autre fichier ?</translation>
    </message>
    <message>
        <source>Select a saved game to load</source>
        <translation>Choisissez une sauvegarde à charger</translation>
    </message>
    <message>
        <source>Vardenholm Savegames (*.HDR)</source>
        <translation>Sauvegardes de Vardenholm (*.HDR)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before closing?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Voulez-vous enregistrer les modifications de %1 avant de fermer ?</translation>
    </message>
    <message>
        <source>Code page for names</source>
        <translation>Page de codes des noms</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Automatic: %1</source>
        <extracomment>The code page picked for the game&apos;s folder or the system: %1 is its title.</extracomment>
        <translation>Automatique : %1</translation>
    </message>
    <message>
        <source>Automatic (system)</source>
        <translation>Automatique (système)</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before restoring an earlier version?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Voulez-vous enregistrer les modifications de %1 avant de restaurer une version antérieure ?</translation>
    </message>
</context>
<context>
    <name>vdhpromo::VersionsDialog</name>
    <message>
        <source>Last written %1</source>
        <extracomment>%1: when the backup was last written.</extracomment>
        <translation>Dernière écriture : %1</translation>
    </message>
    <message>
        <source>The folder&apos;s last backup: which saved game it came from is not known.</source>
        <translation>La dernière copie de secours du dossier : on ne sait pas de quelle sauvegarde elle provient.</translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <extracomment>%1: the version&apos;s party gold.</extracomment>
        <translation>Or : %1</translation>
    </message>
    <message>
        <source>Cannot be restored:
%1</source>
        <extracomment>%1: why the version cannot be read, on the lines below.</extracomment>
        <translation>Restauration impossible :
%1</translation>
    </message>
    <message>
        <source>Earlier versions of %1</source>
        <extracomment>%1: the saved game&apos;s file name.</extracomment>
        <translation>Versions antérieures de %1</translation>
    </message>
    <message>
        <source>No earlier versions are kept of this saved game.</source>
        <translation>Aucune version antérieure de cette sauvegarde n&apos;est conservée.</translation>
    </message>
    <message>
        <source>Earlier versions, newest first:</source>
        <translation>Versions antérieures, de la plus récente à la plus ancienne :</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Remplacée</translation>
    </message>
    <message>
        <source>What it holds</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>&amp;Restaurer...</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Afficher dans le &amp;dossier</translation>
    </message>
</context>
</TS>
