<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>About Vardenholm Promotion Quest Editor</source>
        <translation>Acerca del editor de misiones de promoción de Vardenholm</translation>
    </message>
    <message>
        <source>%1
Version %2, built with Qt %3, running on Qt %4.
Its command is vdhpromo; &quot;vdhpromo --help&quot; lists the command line&apos;s options.</source>
        <extracomment>%1: the program&apos;s title; %2: its version; %3: the Qt it was built with; %4: the Qt it runs on. &quot;vdhpromo --help&quot; is a command and stays as it is.</extracomment>
        <translation>%1
Versión %2, compilada con Qt %3, ejecutándose con Qt %4.
Su comando es vdhpromo; &quot;vdhpromo --help&quot; enumera las opciones de la línea de comandos.</translation>
    </message>
    <message>
        <source>Qt (Core, Gui, Widgets) is linked into this program statically, under the GNU Lesser General Public License version 3; the licence texts of Qt, of the code inside it and of the MinGW-w64 and GCC runtimes are in the &quot;licenses&quot; folder beside the program. Qt&apos;s source is Debian&apos;s qt6-base source package of the version above; this program&apos;s source holds the script that built that Qt (scripts/build-qt-mingw) and the build files to link the program against a Qt of your own.</source>
        <translation>Qt (Core, Gui, Widgets) está enlazado estáticamente en este programa, bajo la GNU Lesser General Public License versión 3; los textos de las licencias de Qt, del código que contiene y de las bibliotecas de ejecución de MinGW-w64 y GCC están en la carpeta &quot;licenses&quot;, junto al programa. El código fuente de Qt es el paquete fuente qt6-base de Debian de la versión indicada arriba; el código fuente de este programa incluye el script que compiló ese Qt (scripts/build-qt-mingw) y los archivos de compilación para enlazar el programa con un Qt propio.</translation>
    </message>
    <message>
        <source>Qt (Core, Gui, Widgets) is used as the system&apos;s shared libraries, under the GNU Lesser General Public License version 3; its source is the qt6-base source package of your distribution.</source>
        <translation>Qt (Core, Gui, Widgets) se usa como bibliotecas compartidas del sistema, bajo la GNU Lesser General Public License versión 3; su código fuente es el paquete fuente qt6-base de su distribución.</translation>
    </message>
    <message>
        <source>Backups: every save keeps the previous version of the saved game as &quot;%1&quot; in the saved game&apos;s own folder.</source>
        <extracomment>%1: the backup&apos;s file name, which stays as it is.</extracomment>
        <translation>Copias de seguridad: cada vez que se guarda, se conserva la versión anterior de la partida guardada como &quot;%1&quot; en la propia carpeta de la partida.</translation>
    </message>
    <message>
        <source>For the loaded saved game: %1</source>
        <extracomment>%1: the loaded saved game&apos;s folder.</extracomment>
        <translation>Para la partida guardada cargada: %1</translation>
    </message>
</context>
<context>
    <name>ChangeText</name>
    <message>
        <source>%1 goes onto the %2 quest.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words: &quot;Fighter-&gt;Crusader&quot;.</extracomment>
        <translation>%1 se une a la misión %2.</translation>
    </message>
    <message>
        <source>%1 comes off the %2 quest: not eligible for it.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>%1 sale de la misión %2: no cumple los requisitos.</translation>
    </message>
    <message>
        <source>%1 leaves the %2 quest: a character is on one promotion quest at a time.</source>
        <extracomment>%1 is a character&apos;s name, %2 the promotion whose quest it leaves, in the game&apos;s words: the character goes onto another quest.</extracomment>
        <translation>%1 deja la misión %2: un personaje solo puede estar en una misión de promoción a la vez.</translation>
    </message>
    <message>
        <source>%1 comes off the %2 quest.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>%1 sale de la misión %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed: the %2 quest no longer counts as turned in.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Se elimina la clave de misión %1: la misión %2 ya no cuenta como entregada.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed: an earlier stage of the %2 quest.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Se elimina la clave de misión %1: una etapa anterior de la misión %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed.</source>
        <extracomment>%1 is the quest key&apos;s number.</extracomment>
        <translation>Se elimina la clave de misión %1.</translation>
    </message>
    <message>
        <source>Quest key %1 is added: the %2 quest counts as turned in.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Se añade la clave de misión %1: la misión %2 cuenta como entregada.</translation>
    </message>
    <message>
        <source>Quest key %1 is added: an earlier stage of the %2 quest.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Se añade la clave de misión %1: una etapa anterior de la misión %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is added.</source>
        <extracomment>%1 is the quest key&apos;s number.</extracomment>
        <translation>Se añade la clave de misión %1.</translation>
    </message>
    <message>
        <source>The restored version holds another party: %1 (the loaded one: %2).</source>
        <extracomment>%1 is the names of the restored version&apos;s four characters, %2 those of the loaded saved game&apos;s, each list joined by commas.</extracomment>
        <translation>La versión restaurada tiene otro grupo: %1 (el cargado: %2).</translation>
    </message>
    <message>
        <source>%1&apos;s name: %2 -&gt; %3.</source>
        <extracomment>%1 is the character&apos;s place (&quot;Character 2&quot;), %2 its name before, %3 after.</extracomment>
        <translation>Nombre de %1: %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>%1&apos;s race and class: %2 -&gt; %3.</source>
        <extracomment>%1 is the character&apos;s place (&quot;Character 2&quot;), %2 its race and class before (&quot;Elf Ranger&quot;), %3 after.</extracomment>
        <translation>Raza y clase de %1: %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>Other data in the file differs; the file becomes %1 bytes long instead of %2.</source>
        <extracomment>%1 is the file&apos;s length in bytes after the restore, %2 its length before.</extracomment>
        <translation>Otros datos del archivo son distintos; el archivo pasa a tener %1 bytes en lugar de %2.</translation>
    </message>
    <message>
        <source>Other data in the file differs.</source>
        <translation>Otros datos del archivo son distintos.</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3 (the largest it holds: the number typed is larger).</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 the field&apos;s largest value, which is saved.</extracomment>
        <translation>Experiencia de %1: %2 -&gt; %3 (el máximo que admite el campo: el número escrito es mayor).</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3 (the field is empty).</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 is 0.</extracomment>
        <translation>Experiencia de %1: %2 -&gt; %3 (el campo está vacío).</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3.</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 after.</extracomment>
        <translation>Experiencia de %1: %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2 (the largest it holds: the number typed is larger).</source>
        <extracomment>%1 is the gold before, %2 the field&apos;s largest value, which is saved.</extracomment>
        <translation>Oro del grupo: %1 -&gt; %2 (el máximo que admite el campo: el número escrito es mayor).</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2 (the field is empty).</source>
        <extracomment>%1 is the gold before, %2 is 0.</extracomment>
        <translation>Oro del grupo: %1 -&gt; %2 (el campo está vacío).</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2.</source>
        <extracomment>%1 is the gold before, %2 after.</extracomment>
        <translation>Oro del grupo: %1 -&gt; %2.</translation>
    </message>
    <message>
        <source>another party</source>
        <translation>otro grupo</translation>
    </message>
    <message>
        <source>1 name</source>
        <translation>1 nombre</translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n nombre</numerusform>
            <numerusform>%n nombres</numerusform>
        </translation>
    </message>
    <message>
        <source>race and class of 1 character</source>
        <translation>raza y clase de 1 personaje</translation>
    </message>
    <message numerus="yes">
        <source>race and class of %n characters</source>
        <translation>
            <numerusform>raza y clase de %n personaje</numerusform>
            <numerusform>raza y clase de %n personajes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest change</source>
        <translation>1 cambio de misión</translation>
    </message>
    <message numerus="yes">
        <source>%n quest changes</source>
        <translation>
            <numerusform>%n cambio de misión</numerusform>
            <numerusform>%n cambios de misión</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest key added</source>
        <translation>1 clave de misión añadida</translation>
    </message>
    <message numerus="yes">
        <source>%n quest keys added</source>
        <translation>
            <numerusform>%n clave de misión añadida</numerusform>
            <numerusform>%n claves de misión añadidas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest key removed</source>
        <translation>1 clave de misión eliminada</translation>
    </message>
    <message numerus="yes">
        <source>%n quest keys removed</source>
        <translation>
            <numerusform>%n clave de misión eliminada</numerusform>
            <numerusform>%n claves de misión eliminadas</numerusform>
        </translation>
    </message>
    <message>
        <source>experience of 1 character</source>
        <translation>experiencia de 1 personaje</translation>
    </message>
    <message numerus="yes">
        <source>experience of %n characters</source>
        <translation>
            <numerusform>experiencia de %n personaje</numerusform>
            <numerusform>experiencia de %n personajes</numerusform>
        </translation>
    </message>
    <message>
        <source>gold</source>
        <translation>oro</translation>
    </message>
    <message>
        <source>other data</source>
        <translation>otros datos</translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation>ningún cambio</translation>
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
        <translation>Personaje %1</translation>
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
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Centroeuropeo</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cirílico</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>Occidental</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Báltico</translation>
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
        <translation>--restore necesita el número de una versión, tal como los enumera --versions.</translation>
    </message>
    <message>
        <source>--codepage needs one of the code pages 874, 1250 to 1258 or 65001 (UTF-8).</source>
        <translation>--codepage necesita una de las páginas de códigos 874, 1250 a 1258 o 65001 (UTF-8).</translation>
    </message>
    <message>
        <source>--language needs one of the languages %1.</source>
        <extracomment>%1: the language codes, separated by commas (&quot;en, de, fr&quot;).</extracomment>
        <translation>--language necesita uno de los idiomas %1.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;. vdhpromo --help lists the options.</source>
        <extracomment>%1: the option as typed (&quot;--bogus&quot;).</extracomment>
        <translation>Opción desconocida &quot;%1&quot;. vdhpromo --help enumera las opciones.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be given together: vdhpromo runs one command at a time.</source>
        <extracomment>%1 and %2: two command options without their dashes (&quot;show&quot;, &quot;versions&quot;).</extracomment>
        <translation>--%1 y --%2 no se pueden indicar juntas: vdhpromo ejecuta un solo comando cada vez.</translation>
    </message>
    <message>
        <source>--%1 can be given only once.</source>
        <extracomment>%1: an option without its dashes (&quot;codepage&quot;).</extracomment>
        <translation>--%1 solo se puede indicar una vez.</translation>
    </message>
    <message>
        <source>The window loads one saved game&apos;s file, not both &quot;%1&quot; and &quot;%2&quot;.</source>
        <extracomment>%1 and %2: the first two files named on the command line.</extracomment>
        <translation>La ventana carga el archivo de una sola partida guardada, no &quot;%1&quot; y &quot;%2&quot; a la vez.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>Begins --help&apos;s usage lines; the lines below it line up after it.</extracomment>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>--%1 needs one saved game&apos;s file.</source>
        <extracomment>%1: the command without its dashes (&quot;show&quot;).</extracomment>
        <translation>--%1 necesita el archivo de una partida guardada.</translation>
    </message>
    <message>
        <source>Puts the characters of a Vardenholm saved game on class-promotion quests, or sets their experience and the party gold. Without a command it opens the editor&apos;s window, and loads &lt;file&gt;, a saved game&apos;s header file (.HDR), when one is named.</source>
        <extracomment>--help&apos;s words on the program; the program breaks the lines.</extracomment>
        <translation>Pone a los personajes de una partida guardada de Vardenholm en misiones de promoción de clase, o establece su experiencia y el oro del grupo. Sin un comando, abre la ventana del editor y carga &lt;file&gt;, el archivo de cabecera de una partida guardada (.HDR), si se indica.</translation>
    </message>
    <message>
        <source>Commands (one at a time; each prints its answer and ends):</source>
        <extracomment>The heading of --help&apos;s commands.</extracomment>
        <translation>Comandos (uno cada vez; cada uno muestra su respuesta y termina):</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of --help&apos;s options.</extracomment>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 the command failed, 2 the command line is wrong.</source>
        <extracomment>The last line of --help: the program&apos;s exit statuses, whose numbers stay.</extracomment>
        <translation>Estado de salida: 0 hecho, 1 el comando ha fallado, 2 la línea de comandos es incorrecta.</translation>
    </message>
    <message>
        <source>Prints what the window shows after loading &lt;file&gt; (names, race and class, quests, experience, gold).</source>
        <extracomment>--show&apos;s line in --help.</extracomment>
        <translation>Muestra lo que la ventana muestra tras cargar &lt;file&gt; (nombres, raza y clase, misiones, experiencia, oro).</translation>
    </message>
    <message>
        <source>Lists the earlier versions kept of &lt;file&gt;, numbered from 1, the newest.</source>
        <extracomment>--versions&apos; line in --help.</extracomment>
        <translation>Enumera las versiones anteriores guardadas de &lt;file&gt;, numeradas desde 1 (la más reciente).</translation>
    </message>
    <message>
        <source>Restores version &lt;N&gt; of &lt;file&gt; (as --versions numbers them) with a save, as the window does.</source>
        <extracomment>--restore&apos;s line in --help.</extracomment>
        <translation>Restaura la versión &lt;N&gt; de &lt;file&gt; (según la numeración de --versions) guardando, como hace la ventana.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <extracomment>--help&apos;s line in --help.</extracomment>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Prints the version.</source>
        <extracomment>--version&apos;s line in --help.</extracomment>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>Shows names in Windows code page &lt;N&gt; (874, 1250 to 1258, 65001 for UTF-8) instead of the one chosen for the game&apos;s folder or the system&apos;s.</source>
        <extracomment>--codepage&apos;s line in --help.</extracomment>
        <translation>Muestra los nombres en la página de códigos de Windows &lt;N&gt; (874, 1250 a 1258, 65001 para UTF-8) en lugar de la elegida para la carpeta del juego o la del sistema.</translation>
    </message>
    <message>
        <source>Speaks the language &lt;code&gt; (%1) instead of the one chosen in the window or the system&apos;s.</source>
        <extracomment>--language&apos;s line in --help: %1 is the language codes, separated by commas (&quot;en, de, fr&quot;).</extracomment>
        <translation>Usa el idioma &lt;code&gt; (%1) en lugar del elegido en la ventana o el del sistema.</translation>
    </message>
</context>
<context>
    <name>EarlierVersions</name>
    <message>
        <source>%1: %2 experience, %3</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience points, %3 the quest it is on.</extracomment>
        <translation>%1: %2 puntos de experiencia, %3</translation>
    </message>
    <message>
        <source>the version in &quot;%1&quot;</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>la versión de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the folder&apos;s last backup, &quot;%1&quot;</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>la última copia de seguridad de la carpeta, &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the version replaced at %1</source>
        <extracomment>%1 is the date and time the version was replaced.</extracomment>
        <translation>la versión reemplazada el %1</translation>
    </message>
    <message>
        <source>1 earlier version</source>
        <translation>1 versión anterior</translation>
    </message>
    <message numerus="yes">
        <source>%n earlier versions</source>
        <translation>
            <numerusform>%n versión anterior</numerusform>
            <numerusform>%n versiones anteriores</numerusform>
        </translation>
    </message>
    <message>
        <source>The previous version is in &quot;%1&quot; beside it.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>La versión anterior está en &quot;%1&quot;, junto a él.</translation>
    </message>
    <message>
        <source>Restored %1 to %2 (%3).</source>
        <extracomment>%1 is the saved game&apos;s file name, %2 the version restored, %3 what changed.</extracomment>
        <translation>Se ha restaurado %1 a partir de %2 (%3).</translation>
    </message>
</context>
<context>
    <name>EditSession</name>
    <message>
        <source>Click OK to create a backup called &apos;vdhpromo.bak&apos; of the HDR file ONLY (overwriting any existing file with that name) and proceed with save</source>
        <translation>Haga clic en Aceptar para crear una copia de seguridad llamada &apos;vdhpromo.bak&apos; SOLO del archivo HDR (sobrescribiendo cualquier archivo existente con ese nombre) y continuar con el guardado</translation>
    </message>
    <message>
        <source>Nothing will change: the saved game is written back as it is.</source>
        <translation>No cambiará nada: la partida guardada se vuelve a escribir tal como está.</translation>
    </message>
    <message>
        <source>This save will change:</source>
        <translation>Este guardado cambiará:</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <extracomment>%1 is the saved game&apos;s file name, %2 what changed.</extracomment>
        <translation>Se ha guardado %1 (%2).</translation>
    </message>
    <message>
        <source>Click OK to restore %1 of %2. Which saved game it came from is not known. Its party: %3. The loaded party: %4. The current version goes to &apos;%5&apos; and into the earlier versions, so that the restore can be undone.</source>
        <extracomment>%1 is the version, %2 the saved game&apos;s file name, %3 and %4 the names of the version&apos;s party and of the loaded one, %5 the backup&apos;s file name.</extracomment>
        <translation>Haga clic en Aceptar para restaurar %2 a partir de %1. No se sabe de qué partida guardada procede. Su grupo: %3. El grupo cargado: %4. La versión actual pasa a &apos;%5&apos; y a las versiones anteriores, para que la restauración se pueda deshacer.</translation>
    </message>
    <message>
        <source>Click OK to restore %1 of %2. The current version goes to &apos;%3&apos; and into the earlier versions, so that the restore can be undone.</source>
        <extracomment>%1 is the version, %2 the saved game&apos;s file name, %3 the backup&apos;s file name.</extracomment>
        <translation>Haga clic en Aceptar para restaurar %2 a partir de %1. La versión actual pasa a &apos;%3&apos; y a las versiones anteriores, para que la restauración se pueda deshacer.</translation>
    </message>
</context>
<context>
    <name>HeaderFileView</name>
    <message>
        <source>Loaded %1 from VirtualStore: the copy the game reads.</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>Se ha cargado %1 desde VirtualStore: la copia que lee el juego.</translation>
    </message>
    <message>
        <source>Loaded %1. A save goes to the game&apos;s copy in VirtualStore.</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>Se ha cargado %1. Al guardar, se escribe en la copia del juego en VirtualStore.</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>Se ha cargado %1</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>Invalid savegame: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Partida guardada no válida: %1</translation>
    </message>
    <message>
        <source>Duplicate quest keys found in %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Claves de misión duplicadas en %1</translation>
    </message>
    <message>
        <source>%1 is on multiple advancement quests in %2</source>
        <extracomment>%1 is a character&apos;s name, %2 the path of the saved game&apos;s header file.</extracomment>
        <translation>%1 está en varias misiones de promoción en %2</translation>
    </message>
    <message>
        <source>File is too short: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>El archivo es demasiado corto: %1</translation>
    </message>
    <message>
        <source>Unable to open %1</source>
        <extracomment>%1 is the path of a file.</extracomment>
        <translation>No se puede abrir %1</translation>
    </message>
    <message>
        <source>Unknown error during load of %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Error desconocido al cargar %1</translation>
    </message>
    <message>
        <source>Unknown error during opening of %1</source>
        <extracomment>%1 is the path of a file.</extracomment>
        <translation>Error desconocido al abrir %1</translation>
    </message>
    <message>
        <source>Unknown error during file backup</source>
        <translation>Error desconocido al hacer la copia de seguridad del archivo</translation>
    </message>
    <message>
        <source>The saved game has changed since it was loaded: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>La partida guardada ha cambiado desde que se cargó: %1</translation>
    </message>
    <message>
        <source>Error trying to write to new savegame
The saved game is kept in &quot;%1&quot;: %2</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the backup&apos;s path.</extracomment>
        <translation>Error al escribir la nueva partida guardada
La partida guardada se conserva en &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted
Its previous version is only in &quot;%2&quot;: load it again to put that back first.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>El último guardado de %1 se interrumpió
Su versión anterior solo está en &quot;%2&quot;: vuelva a cargar el archivo para restaurarla primero.</translation>
    </message>
    <message>
        <source>Error trying to write to new savegame</source>
        <translation>Error al escribir la nueva partida guardada</translation>
    </message>
    <message>
        <source>Cannot create a file in the folder %1.</source>
        <extracomment>%1 is the path of a folder.</extracomment>
        <translation>No se puede crear un archivo en la carpeta %1.</translation>
    </message>
    <message>
        <source>Cannot create a file in the folder %1: %2</source>
        <extracomment>%1 is the path of a folder, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede crear un archivo en la carpeta %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>&quot;%1&quot; es una carpeta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>&quot;%1&quot; es de solo lectura.</translation>
    </message>
    <message>
        <source>The backup could not be made durable.</source>
        <translation>No se pudo escribir la copia de seguridad de forma duradera en el disco.</translation>
    </message>
    <message>
        <source>The backup could not be made durable: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>No se pudo escribir la copia de seguridad de forma duradera en el disco: %1</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>Otro programa está usando el archivo.</translation>
    </message>
    <message>
        <source>The file is &quot;%1&quot; or another name of it: a save would make it its own backup.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>El archivo es &quot;%1&quot; u otro nombre del mismo archivo: al guardar, se convertiría en su propia copia de seguridad.</translation>
    </message>
    <message>
        <source>The note that the file is being written in place could not be written.</source>
        <translation>No se pudo escribir la nota de que el archivo se está sobrescribiendo en su sitio.</translation>
    </message>
    <message>
        <source>The note that the file is being written in place could not be written: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>No se pudo escribir la nota de que el archivo se está sobrescribiendo en su sitio: %1</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; is as it was before this save: do not copy it over the saved game.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>La partida guardada no ha cambiado. &quot;%1&quot; está como antes de este guardado: no lo copie sobre la partida guardada.</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; is as it was before this save: do not copy it over the saved game. (%2)</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>La partida guardada no ha cambiado. &quot;%1&quot; está como antes de este guardado: no lo copie sobre la partida guardada. (%2)</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; holds the same bytes.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>La partida guardada no ha cambiado. &quot;%1&quot; contiene los mismos bytes.</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; holds the same bytes. (%2)</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>La partida guardada no ha cambiado. &quot;%1&quot; contiene los mismos bytes. (%2)</translation>
    </message>
    <message>
        <source>Close the game before saving: other programs cannot be seen for this file</source>
        <translation>Cierre el juego antes de guardar: no se pueden detectar otros programas que usen este archivo</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted while it wrote the file: it may be torn, neither its previous version nor the saved one.
&quot;%2&quot; beside it holds the previous version, whole.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>El último guardado de %1 se interrumpió mientras escribía el archivo: puede estar a medio escribir, ni su versión anterior ni la guardada.
&quot;%2&quot;, junto a él, contiene la versión anterior completa.</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted while it wrote the file: it may be torn, neither its previous version nor the saved one.
&quot;%2&quot; no longer holds the previous version, so it cannot be put back. Nothing was changed.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>El último guardado de %1 se interrumpió mientras escribía el archivo: puede estar a medio escribir, ni su versión anterior ni la guardada.
&quot;%2&quot; ya no contiene la versión anterior, así que no se puede restaurar. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Put it back in place of the file?</source>
        <translation>¿Restaurar la versión anterior en lugar del archivo?</translation>
    </message>
    <message>
        <source>Load the file in the editor&apos;s window to put it back.</source>
        <translation>Cargue el archivo en la ventana del editor para restaurar la versión anterior.</translation>
    </message>
    <message>
        <source>The previous version was not kept among the earlier versions: it is larger than their limit of %1 MiB.</source>
        <extracomment>%1 is the history&apos;s size limit in mebibytes.</extracomment>
        <translation>La versión anterior no se ha conservado entre las versiones anteriores: supera su límite de %1 MiB.</translation>
    </message>
    <message>
        <source>The previous version was not kept among the earlier versions: the disk is full.</source>
        <translation>La versión anterior no se ha conservado entre las versiones anteriores: el disco está lleno.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions: %1 is a symbolic link to something that does not exist.</source>
        <extracomment>%1 is the path of a symbolic link.</extracomment>
        <translation>No se pudo conservar la versión anterior entre las versiones anteriores: %1 es un enlace simbólico a algo que no existe.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions.</source>
        <translation>No se pudo conservar la versión anterior entre las versiones anteriores.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>No se pudo conservar la versión anterior entre las versiones anteriores: %1.</translation>
    </message>
    <message>
        <source>The oldest earlier version made room on the full disk.</source>
        <translation>Se ha borrado la versión anterior más antigua para liberar espacio en el disco lleno.</translation>
    </message>
    <message numerus="yes">
        <source>The %n oldest earlier versions made room on the full disk.</source>
        <translation>
            <numerusform>Se ha borrado %n versión anterior, la más antigua, para liberar espacio en el disco lleno.</numerusform>
            <numerusform>Se han borrado las %n versiones anteriores más antiguas para liberar espacio en el disco lleno.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestText</name>
    <message>
        <source>None (Modify XP and/or Gold)</source>
        <translation>Ninguna (modificar PX y/u oro)</translation>
    </message>
    <message>
        <source>Not On Any Advancement Quest</source>
        <translation>En ninguna misión de promoción</translation>
    </message>
    <message>
        <source>On %1 Promotion Quest</source>
        <extracomment>%1 is the promotion, in the game&apos;s own words: &quot;Fighter-&gt;Mercenary&quot;.</extracomment>
        <translation>En la misión de promoción %1</translation>
    </message>
    <message>
        <source>Warning: You do not have this quest yet. Having characters on this quest may cause problems</source>
        <translation>Aviso: todavía no tiene esta misión. Poner personajes en ella puede causar problemas</translation>
    </message>
    <message>
        <source>You have this quest but have not completed it. You can add or remove characters freely</source>
        <translation>Tiene esta misión, pero no la ha completado. Puede añadir o quitar personajes libremente</translation>
    </message>
    <message>
        <source>You have completed this quest, but have not turned it in yet. You can add or remove characters freely</source>
        <translation>Ha completado esta misión, pero aún no la ha entregado. Puede añadir o quitar personajes libremente</translation>
    </message>
    <message>
        <source>You must pull the final lever in the %1 again to promote additional characters</source>
        <extracomment>%1 is a place in the game, in its own words: &quot;Dunmarrow Lich Lab&quot;.</extracomment>
        <translation>Debe volver a tirar de la última palanca en %1 para promocionar a más personajes</translation>
    </message>
    <message>
        <source>You must go talk to %1 in %2 again to promote additional characters</source>
        <extracomment>%1 is a person in the game and %2 a place, in its own words: &quot;Haskel&quot;, &quot;Harrowmere City&quot;.</extracomment>
        <translation>Debe volver a hablar con %1 en %2 para promocionar a más personajes</translation>
    </message>
    <message>
        <source>This character will be on this quest</source>
        <translation>Este personaje estará en esta misión</translation>
    </message>
    <message>
        <source>This character is not eligible to be on this quest</source>
        <translation>Este personaje no puede estar en esta misión</translation>
    </message>
    <message>
        <source>This character will be left on this quest anyways</source>
        <translation>Este personaje seguirá en esta misión de todos modos</translation>
    </message>
    <message>
        <source>This character will not be on this quest</source>
        <translation>Este personaje no estará en esta misión</translation>
    </message>
    <message>
        <source>Quest keys are inconsistant for this quest</source>
        <translation>Las claves de esta misión son incoherentes</translation>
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
Este archivo es de solo lectura.
Vuelva a intentarlo con otro nombre de archivo.</translation>
    </message>
</context>
<context>
    <name>ShowCommand</name>
    <message>
        <source>%1 Experience Points</source>
        <extracomment>%1: the character&apos;s experience points, in digits.</extracomment>
        <translation>%1 puntos de experiencia</translation>
    </message>
    <message>
        <source>Party gold: %1</source>
        <extracomment>%1: the party&apos;s gold, in digits.</extracomment>
        <translation>Oro del grupo: %1</translation>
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
        <translation>Página de códigos de los nombres...</translation>
    </message>
    <message>
        <source>About vdhpromo...</source>
        <translation>Acerca de vdhpromo...</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>STEP 1</source>
        <translation>PASO 1</translation>
    </message>
    <message>
        <source>Load your saved game:</source>
        <translation>Cargue su partida guardada:</translation>
    </message>
    <message>
        <source>Load HDR File</source>
        <translation>Cargar archivo HDR</translation>
    </message>
    <message>
        <source>STEP 2</source>
        <translation>PASO 2</translation>
    </message>
    <message>
        <source>Select ONE promotion to modify:</source>
        <translation>Elija UNA promoción para modificar:</translation>
    </message>
    <message>
        <source>None (Modify XP and/or Gold)</source>
        <translation>Ninguna (modificar PX y/u oro)</translation>
    </message>
    <message>
        <source>Select Promotion</source>
        <translation>Elegir promoción</translation>
    </message>
    <message>
        <source>STEP 3</source>
        <translation>PASO 3</translation>
    </message>
    <message>
        <source>Adjust character properties:</source>
        <translation>Ajuste las propiedades de los personajes:</translation>
    </message>
    <message>
        <source>Enter New Experience Points:</source>
        <translation>Nuevos puntos de experiencia:</translation>
    </message>
    <message>
        <source>STEP 4</source>
        <translation>PASO 4</translation>
    </message>
    <message>
        <source>Adjust party gold:</source>
        <translation>Ajuste el oro del grupo:</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>STEP 5</source>
        <translation>PASO 5</translation>
    </message>
    <message>
        <source>Save your saved game:</source>
        <translation>Guarde su partida:</translation>
    </message>
    <message>
        <source>Save HDR File</source>
        <translation>Guardar archivo HDR</translation>
    </message>
</context>
<context>
    <name>VersionsCommand</name>
    <message>
        <source>Earlier versions are not kept: &quot;keep=false&quot; in the settings.</source>
        <extracomment>&quot;keep=false&quot; is the setting as written in the settings file.</extracomment>
        <translation>No se conservan versiones anteriores: &quot;keep=false&quot; en la configuración.</translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <extracomment>%1: the version&apos;s party gold.</extracomment>
        <translation>Oro: %1</translation>
    </message>
    <message>
        <source>Cannot be restored: %1</source>
        <extracomment>%1: why the version cannot be read.</extracomment>
        <translation>No se puede restaurar: %1</translation>
    </message>
    <message>
        <source>No earlier versions of %1 are kept.</source>
        <extracomment>%1: the saved game&apos;s header file.</extracomment>
        <translation>No se conserva ninguna versión anterior de %1.</translation>
    </message>
    <message>
        <source>%1  %2  %3 bytes  %4</source>
        <extracomment>One kept version: %1 its number, %2 when it was replaced, %3 its size in bytes, %4 what it holds. The columns are two spaces apart.</extracomment>
        <translation>%1  %2  %3 bytes  %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; beside it is not listed: it is the folder&apos;s last backup, and which saved game it came from is not known.</source>
        <extracomment>%1: the backup&apos;s file name, which stays as it is.</extracomment>
        <translation>&quot;%1&quot;, junto a él, no aparece en la lista: es la última copia de seguridad de la carpeta y no se sabe de qué partida guardada procede.</translation>
    </message>
    <message>
        <source>There is no version %1 of %2: --versions lists them.</source>
        <extracomment>%1: the number asked for; %2: the saved game&apos;s header file.</extracomment>
        <translation>No existe la versión %1 de %2: --versions las enumera.</translation>
    </message>
</context>
<context>
    <name>WindowPrompts</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation>Confirmar guardado</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Confirmar restauración</translation>
    </message>
    <message>
        <source>Load Again</source>
        <translation>Volver a cargar</translation>
    </message>
</context>
<context>
    <name>vdhpromo::CharacterBox</name>
    <message>
        <source>%1 Experience Points</source>
        <extracomment>%1: the character&apos;s experience points, in digits.</extracomment>
        <translation>%1 puntos de experiencia</translation>
    </message>
    <message>
        <source>%1: quest</source>
        <extracomment>What a screen reader says for a character&apos;s quest list: %1 is the character&apos;s name.</extracomment>
        <translation>%1: misión</translation>
    </message>
    <message>
        <source>%1: new experience</source>
        <extracomment>What a screen reader says for a character&apos;s experience edit: %1 is the character&apos;s name.</extracomment>
        <translation>%1: nueva experiencia</translation>
    </message>
</context>
<context>
    <name>vdhpromo::TMainForm</name>
    <message>
        <source>VDH Promotion Quest Editor v%1 by Quorveth</source>
        <extracomment>The window&apos;s title: %1 is the version (&quot;1.0&quot;).</extracomment>
        <translation>Editor de misiones de promoción VDH v%1 por Quorveth</translation>
    </message>
    <message>
        <source>Promotion to modify</source>
        <translation>Promoción para modificar</translation>
    </message>
    <message>
        <source>New party gold</source>
        <translation>Nuevo oro del grupo</translation>
    </message>
    <message>
        <source>About vdhpromo...</source>
        <translation>Acerca de vdhpromo...</translation>
    </message>
    <message>
        <source>Current party gold</source>
        <translation>Oro actual del grupo</translation>
    </message>
    <message>
        <source>Current party gold: %1</source>
        <extracomment>%1: the party&apos;s gold, in digits.</extracomment>
        <translation>Oro actual del grupo: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before loading another file?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>¿Desea guardar los cambios en %1 antes de cargar otro archivo?</translation>
    </message>
    <message>
        <source>Select a saved game to load</source>
        <translation>Seleccione una partida guardada para cargar</translation>
    </message>
    <message>
        <source>Vardenholm Savegames (*.HDR)</source>
        <translation>Partidas guardadas de Vardenholm (*.HDR)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before closing?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>¿Desea guardar los cambios en %1 antes de cerrar?</translation>
    </message>
    <message>
        <source>Code page for names</source>
        <translation>Página de códigos de los nombres</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Automatic: %1</source>
        <extracomment>The code page picked for the game&apos;s folder or the system: %1 is its title.</extracomment>
        <translation>Automática: %1</translation>
    </message>
    <message>
        <source>Automatic (system)</source>
        <translation>Automático (sistema)</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before restoring an earlier version?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>¿Desea guardar los cambios en %1 antes de restaurar una versión anterior?</translation>
    </message>
</context>
<context>
    <name>vdhpromo::VersionsDialog</name>
    <message>
        <source>Last written %1</source>
        <extracomment>%1: when the backup was last written.</extracomment>
        <translation>Última escritura: %1</translation>
    </message>
    <message>
        <source>The folder&apos;s last backup: which saved game it came from is not known.</source>
        <translation>La última copia de seguridad de la carpeta: no se sabe de qué partida guardada procede.</translation>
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
        <translation>No se puede restaurar:
%1</translation>
    </message>
    <message>
        <source>Earlier versions of %1</source>
        <extracomment>%1: the saved game&apos;s file name.</extracomment>
        <translation>Versiones anteriores de %1</translation>
    </message>
    <message>
        <source>No earlier versions are kept of this saved game.</source>
        <translation>No se conserva ninguna versión anterior de esta partida guardada.</translation>
    </message>
    <message>
        <source>Earlier versions, newest first:</source>
        <translation>Versiones anteriores, de la más reciente a la más antigua:</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Reemplazada</translation>
    </message>
    <message>
        <source>What it holds</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>&amp;Restaurar...</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Mostrar en la &amp;carpeta</translation>
    </message>
</context>
</TS>
