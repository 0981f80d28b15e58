<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>About Vardenholm Promotion Quest Editor</source>
        <translation>Sobre o Editor de Missões de Promoção de Vardenholm</translation>
    </message>
    <message>
        <source>%1
Version %2, built with Qt %3, running on Qt %4.
Its command is vdhpromo; &quot;vdhpromo --help&quot; lists the command line&apos;s options.</source>
        <extracomment>%1: the program&apos;s title; %2: its version; %3: the Qt it was built with; %4: the Qt it runs on. &quot;vdhpromo --help&quot; is a command and stays as it is.</extracomment>
        <translation>%1
Versão %2, compilada com Qt %3, executando com Qt %4.
Seu comando é vdhpromo; &quot;vdhpromo --help&quot; lista as opções da linha de comando.</translation>
    </message>
    <message>
        <source>Qt (Core, Gui, Widgets) is linked into this program statically, under the GNU Lesser General Public License version 3; the licence texts of Qt, of the code inside it and of the MinGW-w64 and GCC runtimes are in the &quot;licenses&quot; folder beside the program. Qt&apos;s source is Debian&apos;s qt6-base source package of the version above; this program&apos;s source holds the script that built that Qt (scripts/build-qt-mingw) and the build files to link the program against a Qt of your own.</source>
        <translation>O Qt (Core, Gui, Widgets) está vinculado estaticamente a este programa, sob a GNU Lesser General Public License versão 3; os textos das licenças do Qt, do código contido nele e dos runtimes do MinGW-w64 e do GCC estão na pasta &quot;licenses&quot; ao lado do programa. O código-fonte do Qt é o pacote-fonte qt6-base do Debian da versão acima; o código-fonte deste programa contém o script que compilou esse Qt (scripts/build-qt-mingw) e os arquivos de compilação para vincular o programa a um Qt próprio.</translation>
    </message>
    <message>
        <source>Qt (Core, Gui, Widgets) is used as the system&apos;s shared libraries, under the GNU Lesser General Public License version 3; its source is the qt6-base source package of your distribution.</source>
        <translation>O Qt (Core, Gui, Widgets) é usado como biblioteca compartilhada do sistema, sob a GNU Lesser General Public License versão 3; seu código-fonte é o pacote-fonte qt6-base da sua distribuição.</translation>
    </message>
    <message>
        <source>Backups: every save keeps the previous version of the saved game as &quot;%1&quot; in the saved game&apos;s own folder.</source>
        <extracomment>%1: the backup&apos;s file name, which stays as it is.</extracomment>
        <translation>Backups: cada salvamento guarda a versão anterior do jogo salvo como &quot;%1&quot; na própria pasta do jogo salvo.</translation>
    </message>
    <message>
        <source>For the loaded saved game: %1</source>
        <extracomment>%1: the loaded saved game&apos;s folder.</extracomment>
        <translation>Para o jogo salvo carregado: %1</translation>
    </message>
</context>
<context>
    <name>ChangeText</name>
    <message>
        <source>%1 goes onto the %2 quest.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words: &quot;Fighter-&gt;Crusader&quot;.</extracomment>
        <translation>%1 entra na missão %2.</translation>
    </message>
    <message>
        <source>%1 comes off the %2 quest: not eligible for it.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>%1 sai da missão %2: não pode participar dela.</translation>
    </message>
    <message>
        <source>%1 leaves the %2 quest: a character is on one promotion quest at a time.</source>
        <extracomment>%1 is a character&apos;s name, %2 the promotion whose quest it leaves, in the game&apos;s words: the character goes onto another quest.</extracomment>
        <translation>%1 deixa a missão %2: um personagem só pode estar em uma missão de promoção por vez.</translation>
    </message>
    <message>
        <source>%1 comes off the %2 quest.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>%1 sai da missão %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed: the %2 quest no longer counts as turned in.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>A chave de missão %1 é removida: a missão %2 deixa de contar como entregue.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed: an earlier stage of the %2 quest.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>A chave de missão %1 é removida: uma etapa anterior da missão %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed.</source>
        <extracomment>%1 is the quest key&apos;s number.</extracomment>
        <translation>A chave de missão %1 é removida.</translation>
    </message>
    <message>
        <source>Quest key %1 is added: the %2 quest counts as turned in.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>A chave de missão %1 é adicionada: a missão %2 passa a contar como entregue.</translation>
    </message>
    <message>
        <source>Quest key %1 is added: an earlier stage of the %2 quest.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>A chave de missão %1 é adicionada: uma etapa anterior da missão %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is added.</source>
        <extracomment>%1 is the quest key&apos;s number.</extracomment>
        <translation>A chave de missão %1 é adicionada.</translation>
    </message>
    <message>
        <source>The restored version holds another party: %1 (the loaded one: %2).</source>
        <extracomment>%1 is the names of the restored version&apos;s four characters, %2 those of the loaded saved game&apos;s, each list joined by commas.</extracomment>
        <translation>A versão restaurada tem outro grupo: %1 (o carregado: %2).</translation>
    </message>
    <message>
        <source>%1&apos;s name: %2 -&gt; %3.</source>
        <extracomment>%1 is the character&apos;s place (&quot;Character 2&quot;), %2 its name before, %3 after.</extracomment>
        <translation>Nome do %1: %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>%1&apos;s race and class: %2 -&gt; %3.</source>
        <extracomment>%1 is the character&apos;s place (&quot;Character 2&quot;), %2 its race and class before (&quot;Elf Ranger&quot;), %3 after.</extracomment>
        <translation>Raça e classe do %1: %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>Other data in the file differs; the file becomes %1 bytes long instead of %2.</source>
        <extracomment>%1 is the file&apos;s length in bytes after the restore, %2 its length before.</extracomment>
        <translation>Outros dados do arquivo são diferentes; o arquivo passa a ter %1 bytes em vez de %2.</translation>
    </message>
    <message>
        <source>Other data in the file differs.</source>
        <translation>Outros dados do arquivo são diferentes.</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3 (the largest it holds: the number typed is larger).</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 the field&apos;s largest value, which is saved.</extracomment>
        <translation>Experiência de %1: %2 -&gt; %3 (o máximo que o campo comporta: o número digitado é maior).</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3 (the field is empty).</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 is 0.</extracomment>
        <translation>Experiência de %1: %2 -&gt; %3 (o campo está vazio).</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3.</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 after.</extracomment>
        <translation>Experiência de %1: %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2 (the largest it holds: the number typed is larger).</source>
        <extracomment>%1 is the gold before, %2 the field&apos;s largest value, which is saved.</extracomment>
        <translation>Ouro do grupo: %1 -&gt; %2 (o máximo que o campo comporta: o número digitado é maior).</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2 (the field is empty).</source>
        <extracomment>%1 is the gold before, %2 is 0.</extracomment>
        <translation>Ouro do grupo: %1 -&gt; %2 (o campo está vazio).</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2.</source>
        <extracomment>%1 is the gold before, %2 after.</extracomment>
        <translation>Ouro do grupo: %1 -&gt; %2.</translation>
    </message>
    <message>
        <source>another party</source>
        <translation>outro grupo</translation>
    </message>
    <message>
        <source>1 name</source>
        <translation>1 nome</translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n nome</numerusform>
            <numerusform>%n nomes</numerusform>
        </translation>
    </message>
    <message>
        <source>race and class of 1 character</source>
        <translation>raça e classe de 1 personagem</translation>
    </message>
    <message numerus="yes">
        <source>race and class of %n characters</source>
        <translation>
            <numerusform>raça e classe de %n personagem</numerusform>
            <numerusform>raça e classe de %n personagens</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest change</source>
        <translation>1 mudança de missão</translation>
    </message>
    <message numerus="yes">
        <source>%n quest changes</source>
        <translation>
            <numerusform>%n mudança de missão</numerusform>
            <numerusform>%n mudanças de missão</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest key added</source>
        <translation>1 chave de missão adicionada</translation>
    </message>
    <message numerus="yes">
        <source>%n quest keys added</source>
        <translation>
            <numerusform>%n chave de missão adicionada</numerusform>
            <numerusform>%n chaves de missão adicionadas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest key removed</source>
        <translation>1 chave de missão removida</translation>
    </message>
    <message numerus="yes">
        <source>%n quest keys removed</source>
        <translation>
            <numerusform>%n chave de missão removida</numerusform>
            <numerusform>%n chaves de missão removidas</numerusform>
        </translation>
    </message>
    <message>
        <source>experience of 1 character</source>
        <translation>experiência de 1 personagem</translation>
    </message>
    <message numerus="yes">
        <source>experience of %n characters</source>
        <translation>
            <numerusform>experiência de %n personagem</numerusform>
            <numerusform>experiência de %n personagens</numerusform>
        </translation>
    </message>
    <message>
        <source>gold</source>
        <translation>ouro</translation>
    </message>
    <message>
        <source>other data</source>
        <translation>outros dados</translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation>nada mudou</translation>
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
        <translation>Personagem %1</translation>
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
        <translation>Tailandês</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Europeu Central</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cirílico</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>Europeu Ocidental</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grego</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebraico</translation>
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
        <translation>--restore precisa do número de uma versão, como --versions as lista.</translation>
    </message>
    <message>
        <source>--codepage needs one of the code pages 874, 1250 to 1258 or 65001 (UTF-8).</source>
        <translation>--codepage precisa de uma das páginas de código 874, 1250 a 1258 ou 65001 (UTF-8).</translation>
    </message>
    <message>
        <source>--language needs one of the languages %1.</source>
        <extracomment>%1: the language codes, separated by commas (&quot;en, de, fr&quot;).</extracomment>
        <translation>--language precisa de um dos idiomas %1.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;. vdhpromo --help lists the options.</source>
        <extracomment>%1: the option as typed (&quot;--bogus&quot;).</extracomment>
        <translation>Opção desconhecida &quot;%1&quot;. vdhpromo --help lista as opções.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be given together: vdhpromo runs one command at a time.</source>
        <extracomment>%1 and %2: two command options without their dashes (&quot;show&quot;, &quot;versions&quot;).</extracomment>
        <translation>--%1 e --%2 não podem ser usadas juntas: o vdhpromo executa um comando por vez.</translation>
    </message>
    <message>
        <source>--%1 can be given only once.</source>
        <extracomment>%1: an option without its dashes (&quot;codepage&quot;).</extracomment>
        <translation>--%1 só pode ser usada uma vez.</translation>
    </message>
    <message>
        <source>The window loads one saved game&apos;s file, not both &quot;%1&quot; and &quot;%2&quot;.</source>
        <extracomment>%1 and %2: the first two files named on the command line.</extracomment>
        <translation>A janela carrega o arquivo de um só jogo salvo, não &quot;%1&quot; e &quot;%2&quot; ao mesmo tempo.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>Begins --help&apos;s usage lines; the lines below it line up after it.</extracomment>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>--%1 needs one saved game&apos;s file.</source>
        <extracomment>%1: the command without its dashes (&quot;show&quot;).</extracomment>
        <translation>--%1 precisa do arquivo de um jogo salvo.</translation>
    </message>
    <message>
        <source>Puts the characters of a Vardenholm saved game on class-promotion quests, or sets their experience and the party gold. Without a command it opens the editor&apos;s window, and loads &lt;file&gt;, a saved game&apos;s header file (.HDR), when one is named.</source>
        <extracomment>--help&apos;s words on the program; the program breaks the lines.</extracomment>
        <translation>Coloca os personagens de um jogo salvo de Vardenholm em missões de promoção de classe, ou define a experiência deles e o ouro do grupo. Sem um comando, abre a janela do editor e carrega &lt;file&gt;, o arquivo de cabeçalho (.HDR) de um jogo salvo, quando informado.</translation>
    </message>
    <message>
        <source>Commands (one at a time; each prints its answer and ends):</source>
        <extracomment>The heading of --help&apos;s commands.</extracomment>
        <translation>Comandos (um por vez; cada um imprime sua resposta e termina):</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of --help&apos;s options.</extracomment>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 the command failed, 2 the command line is wrong.</source>
        <extracomment>The last line of --help: the program&apos;s exit statuses, whose numbers stay.</extracomment>
        <translation>Código de saída: 0 concluído, 1 o comando falhou, 2 a linha de comando está errada.</translation>
    </message>
    <message>
        <source>Prints what the window shows after loading &lt;file&gt; (names, race and class, quests, experience, gold).</source>
        <extracomment>--show&apos;s line in --help.</extracomment>
        <translation>Imprime o que a janela mostra após carregar &lt;file&gt; (nomes, raça e classe, missões, experiência, ouro).</translation>
    </message>
    <message>
        <source>Lists the earlier versions kept of &lt;file&gt;, numbered from 1, the newest.</source>
        <extracomment>--versions&apos; line in --help.</extracomment>
        <translation>Lista as versões anteriores guardadas de &lt;file&gt;, numeradas a partir de 1, a mais recente.</translation>
    </message>
    <message>
        <source>Restores version &lt;N&gt; of &lt;file&gt; (as --versions numbers them) with a save, as the window does.</source>
        <extracomment>--restore&apos;s line in --help.</extracomment>
        <translation>Restaura a versão &lt;N&gt; de &lt;file&gt; (na numeração de --versions) com um salvamento, como faz a janela.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <extracomment>--help&apos;s line in --help.</extracomment>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Prints the version.</source>
        <extracomment>--version&apos;s line in --help.</extracomment>
        <translation>Imprime a versão.</translation>
    </message>
    <message>
        <source>Shows names in Windows code page &lt;N&gt; (874, 1250 to 1258, 65001 for UTF-8) instead of the one chosen for the game&apos;s folder or the system&apos;s.</source>
        <extracomment>--codepage&apos;s line in --help.</extracomment>
        <translation>Mostra os nomes na página de código &lt;N&gt; do Windows (874, 1250 a 1258, 65001 para UTF-8) em vez daquela escolhida para a pasta do jogo ou da do sistema.</translation>
    </message>
    <message>
        <source>Speaks the language &lt;code&gt; (%1) instead of the one chosen in the window or the system&apos;s.</source>
        <extracomment>--language&apos;s line in --help: %1 is the language codes, separated by commas (&quot;en, de, fr&quot;).</extracomment>
        <translation>Usa o idioma &lt;code&gt; (%1) em vez do escolhido na janela ou do idioma do sistema.</translation>
    </message>
</context>
<context>
    <name>EarlierVersions</name>
    <message>
        <source>%1: %2 experience, %3</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience points, %3 the quest it is on.</extracomment>
        <translation>%1: %2 de experiência, %3</translation>
    </message>
    <message>
        <source>the version in &quot;%1&quot;</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>a versão em &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the folder&apos;s last backup, &quot;%1&quot;</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>o último backup da pasta, &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the version replaced at %1</source>
        <extracomment>%1 is the date and time the version was replaced.</extracomment>
        <translation>a versão substituída em %1</translation>
    </message>
    <message>
        <source>1 earlier version</source>
        <translation>1 versão anterior</translation>
    </message>
    <message numerus="yes">
        <source>%n earlier versions</source>
        <translation>
            <numerusform>%n versão anterior</numerusform>
            <numerusform>%n versões anteriores</numerusform>
        </translation>
    </message>
    <message>
        <source>The previous version is in &quot;%1&quot; beside it.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>A versão anterior está em &quot;%1&quot;, ao lado dele.</translation>
    </message>
    <message>
        <source>Restored %1 to %2 (%3).</source>
        <extracomment>%1 is the saved game&apos;s file name, %2 the version restored, %3 what changed.</extracomment>
        <translation>%1 restaurado para %2 (%3).</translation>
    </message>
</context>
<context>
    <name>EditSession</name>
    <message>
        <source>Click OK to create a backup called &apos;vdhpromo.bak&apos; of the HDR file ONLY (overwriting any existing file with that name) and proceed with save</source>
        <translation>Clique em OK para criar um backup chamado &apos;vdhpromo.bak&apos; APENAS do arquivo HDR (substituindo qualquer arquivo existente com esse nome) e prosseguir com o salvamento</translation>
    </message>
    <message>
        <source>Nothing will change: the saved game is written back as it is.</source>
        <translation>Nada vai mudar: o jogo salvo é gravado de volta como está.</translation>
    </message>
    <message>
        <source>This save will change:</source>
        <translation>Este salvamento fará estas mudanças:</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <extracomment>%1 is the saved game&apos;s file name, %2 what changed.</extracomment>
        <translation>%1 salvo (%2).</translation>
    </message>
    <message>
        <source>Click OK to restore %1 of %2. Which saved game it came from is not known. Its party: %3. The loaded party: %4. The current version goes to &apos;%5&apos; and into the earlier versions, so that the restore can be undone.</source>
        <extracomment>%1 is the version, %2 the saved game&apos;s file name, %3 and %4 the names of the version&apos;s party and of the loaded one, %5 the backup&apos;s file name.</extracomment>
        <translation>Clique em OK para restaurar %1 de %2. Não se sabe de qual jogo salvo ele veio. O grupo dele: %3. O grupo carregado: %4. A versão atual vai para &apos;%5&apos; e para as versões anteriores, para que a restauração possa ser desfeita.</translation>
    </message>
    <message>
        <source>Click OK to restore %1 of %2. The current version goes to &apos;%3&apos; and into the earlier versions, so that the restore can be undone.</source>
        <extracomment>%1 is the version, %2 the saved game&apos;s file name, %3 the backup&apos;s file name.</extracomment>
        <translation>Clique em OK para restaurar %1 de %2. A versão atual vai para &apos;%3&apos; e para as versões anteriores, para que a restauração possa ser desfeita.</translation>
    </message>
</context>
<context>
    <name>HeaderFileView</name>
    <message>
        <source>Loaded %1 from VirtualStore: the copy the game reads.</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>%1 carregado do VirtualStore: a cópia que o jogo lê.</translation>
    </message>
    <message>
        <source>Loaded %1. A save goes to the game&apos;s copy in VirtualStore.</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>%1 carregado. O salvamento vai para a cópia do jogo no VirtualStore.</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>%1 carregado</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>Invalid savegame: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Jogo salvo inválido: %1</translation>
    </message>
    <message>
        <source>Duplicate quest keys found in %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Chaves de missão duplicadas encontradas em %1</translation>
    </message>
    <message>
        <source>%1 is on multiple advancement quests in %2</source>
        <extracomment>%1 is a character&apos;s name, %2 the path of the saved game&apos;s header file.</extracomment>
        <translation>%1 está em várias missões de promoção em %2</translation>
    </message>
    <message>
        <source>File is too short: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Arquivo curto demais: %1</translation>
    </message>
    <message>
        <source>Unable to open %1</source>
        <extracomment>%1 is the path of a file.</extracomment>
        <translation>Não foi possível abrir %1</translation>
    </message>
    <message>
        <source>Unknown error during load of %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Erro desconhecido ao carregar %1</translation>
    </message>
    <message>
        <source>Unknown error during opening of %1</source>
        <extracomment>%1 is the path of a file.</extracomment>
        <translation>Erro desconhecido ao abrir %1</translation>
    </message>
    <message>
        <source>Unknown error during file backup</source>
        <translation>Erro desconhecido ao fazer o backup do arquivo</translation>
    </message>
    <message>
        <source>The saved game has changed since it was loaded: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>O jogo salvo mudou desde que foi carregado: %1</translation>
    </message>
    <message>
        <source>Error trying to write to new savegame
The saved game is kept in &quot;%1&quot;: %2</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the backup&apos;s path.</extracomment>
        <translation>Erro ao gravar o novo jogo salvo
O jogo salvo está guardado em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted
Its previous version is only in &quot;%2&quot;: load it again to put that back first.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>O último salvamento de %1 foi interrompido
Sua versão anterior está apenas em &quot;%2&quot;: carregue-o novamente para restaurá-la primeiro.</translation>
    </message>
    <message>
        <source>Error trying to write to new savegame</source>
        <translation>Erro ao gravar o novo jogo salvo</translation>
    </message>
    <message>
        <source>Cannot create a file in the folder %1.</source>
        <extracomment>%1 is the path of a folder.</extracomment>
        <translation>Não é possível criar um arquivo na pasta %1.</translation>
    </message>
    <message>
        <source>Cannot create a file in the folder %1: %2</source>
        <extracomment>%1 is the path of a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Não é possível criar um arquivo na pasta %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>&quot;%1&quot; é uma pasta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>&quot;%1&quot; é somente leitura.</translation>
    </message>
    <message>
        <source>The backup could not be made durable.</source>
        <translation>Não foi possível gravar o backup de forma definitiva no disco.</translation>
    </message>
    <message>
        <source>The backup could not be made durable: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Não foi possível gravar o backup de forma definitiva no disco: %1</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>O arquivo está sendo usado por outro programa.</translation>
    </message>
    <message>
        <source>The file is &quot;%1&quot; or another name of it: a save would make it its own backup.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>O arquivo é &quot;%1&quot; ou outro nome dele: salvar faria dele o seu próprio backup.</translation>
    </message>
    <message>
        <source>The note that the file is being written in place could not be written.</source>
        <translation>Não foi possível gravar o aviso de que o arquivo está sendo regravado no lugar.</translation>
    </message>
    <message>
        <source>The note that the file is being written in place could not be written: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Não foi possível gravar o aviso de que o arquivo está sendo regravado no lugar: %1</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; is as it was before this save: do not copy it over the saved game.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>O jogo salvo não foi alterado. &quot;%1&quot; está como estava antes deste salvamento: não o copie sobre o jogo salvo.</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; is as it was before this save: do not copy it over the saved game. (%2)</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>O jogo salvo não foi alterado. &quot;%1&quot; está como estava antes deste salvamento: não o copie sobre o jogo salvo. (%2)</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; holds the same bytes.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>O jogo salvo não foi alterado. &quot;%1&quot; contém os mesmos bytes.</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; holds the same bytes. (%2)</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>O jogo salvo não foi alterado. &quot;%1&quot; contém os mesmos bytes. (%2)</translation>
    </message>
    <message>
        <source>Close the game before saving: other programs cannot be seen for this file</source>
        <translation>Feche o jogo antes de salvar: não é possível ver se outros programas estão usando este arquivo</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted while it wrote the file: it may be torn, neither its previous version nor the saved one.
&quot;%2&quot; beside it holds the previous version, whole.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>O último salvamento de %1 foi interrompido durante a gravação do arquivo: ele pode estar corrompido, nem a versão anterior nem a salva.
&quot;%2&quot;, ao lado dele, contém a versão anterior completa.</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted while it wrote the file: it may be torn, neither its previous version nor the saved one.
&quot;%2&quot; no longer holds the previous version, so it cannot be put back. Nothing was changed.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>O último salvamento de %1 foi interrompido durante a gravação do arquivo: ele pode estar corrompido, nem a versão anterior nem a salva.
&quot;%2&quot; não contém mais a versão anterior, então ela não pode ser restaurada. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Put it back in place of the file?</source>
        <translation>Restaurá-la no lugar do arquivo?</translation>
    </message>
    <message>
        <source>Load the file in the editor&apos;s window to put it back.</source>
        <translation>Carregue o arquivo na janela do editor para restaurá-la.</translation>
    </message>
    <message>
        <source>The previous version was not kept among the earlier versions: it is larger than their limit of %1 MiB.</source>
        <extracomment>%1 is the history&apos;s size limit in mebibytes.</extracomment>
        <translation>A versão anterior não foi guardada entre as versões anteriores: ela é maior que o limite de %1 MiB.</translation>
    </message>
    <message>
        <source>The previous version was not kept among the earlier versions: the disk is full.</source>
        <translation>A versão anterior não foi guardada entre as versões anteriores: o disco está cheio.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions: %1 is a symbolic link to something that does not exist.</source>
        <extracomment>%1 is the path of a symbolic link.</extracomment>
        <translation>Não foi possível guardar a versão anterior entre as versões anteriores: %1 é um link simbólico para algo que não existe.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions.</source>
        <translation>Não foi possível guardar a versão anterior entre as versões anteriores.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Não foi possível guardar a versão anterior entre as versões anteriores: %1.</translation>
    </message>
    <message>
        <source>The oldest earlier version made room on the full disk.</source>
        <translation>A versão anterior mais antiga foi removida para liberar espaço no disco cheio.</translation>
    </message>
    <message numerus="yes">
        <source>The %n oldest earlier versions made room on the full disk.</source>
        <translation>
            <numerusform>%n versão anterior (a mais antiga) foi removida para liberar espaço no disco cheio.</numerusform>
            <numerusform>%n versões anteriores (as mais antigas) foram removidas para liberar espaço no disco cheio.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestText</name>
    <message>
        <source>None (Modify XP and/or Gold)</source>
        <translation>Nenhuma (alterar XP e/ou ouro)</translation>
    </message>
    <message>
        <source>Not On Any Advancement Quest</source>
        <translation>Em nenhuma missão de promoção</translation>
    </message>
    <message>
        <source>On %1 Promotion Quest</source>
        <extracomment>%1 is the promotion, in the game&apos;s own words: &quot;Fighter-&gt;Mercenary&quot;.</extracomment>
        <translation>Na missão de promoção %1</translation>
    </message>
    <message>
        <source>Warning: You do not have this quest yet. Having characters on this quest may cause problems</source>
        <translation>Atenção: você ainda não tem esta missão. Colocar personagens nela pode causar problemas</translation>
    </message>
    <message>
        <source>You have this quest but have not completed it. You can add or remove characters freely</source>
        <translation>Você tem esta missão, mas não a concluiu. Pode adicionar ou remover personagens à vontade</translation>
    </message>
    <message>
        <source>You have completed this quest, but have not turned it in yet. You can add or remove characters freely</source>
        <translation>Você concluiu esta missão, mas ainda não a entregou. Pode adicionar ou remover personagens à vontade</translation>
    </message>
    <message>
        <source>You must pull the final lever in the %1 again to promote additional characters</source>
        <extracomment>%1 is a place in the game, in its own words: &quot;Dunmarrow Lich Lab&quot;.</extracomment>
        <translation>Você precisa puxar a última alavanca em %1 de novo para promover mais personagens</translation>
    </message>
    <message>
        <source>You must go talk to %1 in %2 again to promote additional characters</source>
        <extracomment>%1 is a person in the game and %2 a place, in its own words: &quot;Haskel&quot;, &quot;Harrowmere City&quot;.</extracomment>
        <translation>Você precisa falar de novo com %1 em %2 para promover mais personagens</translation>
    </message>
    <message>
        <source>This character will be on this quest</source>
        <translation>Este personagem estará nesta missão</translation>
    </message>
    <message>
        <source>This character is not eligible to be on this quest</source>
        <translation>Não pode participar desta missão</translation>
    </message>
    <message>
        <source>This character will be left on this quest anyways</source>
        <translation>Este personagem permanecerá nesta missão mesmo assim</translation>
    </message>
    <message>
        <source>This character will not be on this quest</source>
        <translation>Este personagem não estará nesta missão</translation>
    </message>
    <message>
        <source>Quest keys are inconsistant for this quest</source>
        <translation>As chaves desta missão são inconsistentes</translation>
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
Este arquivo está marcado como somente leitura.
Tente novamente com outro nome de arquivo.</translation>
    </message>
</context>
<context>
    <name>ShowCommand</name>
    <message>
        <source>%1 Experience Points</source>
        <extracomment>%1: the character&apos;s experience points, in digits.</extracomment>
        <translation>%1 pontos de experiência</translation>
    </message>
    <message>
        <source>Party gold: %1</source>
        <extracomment>%1: the party&apos;s gold, in digits.</extracomment>
        <translation>Ouro do grupo: %1</translation>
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
        <translation>Página de código dos nomes...</translation>
    </message>
    <message>
        <source>About vdhpromo...</source>
        <translation>Sobre o vdhpromo...</translation>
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
        <translation>Carregue seu jogo salvo:</translation>
    </message>
    <message>
        <source>Load HDR File</source>
        <translation>Carregar arquivo HDR</translation>
    </message>
    <message>
        <source>STEP 2</source>
        <translation>PASSO 2</translation>
    </message>
    <message>
        <source>Select ONE promotion to modify:</source>
        <translation>Selecione UMA promoção para alterar:</translation>
    </message>
    <message>
        <source>None (Modify XP and/or Gold)</source>
        <translation>Nenhuma (alterar XP e/ou ouro)</translation>
    </message>
    <message>
        <source>Select Promotion</source>
        <translation>Selecionar promoção</translation>
    </message>
    <message>
        <source>STEP 3</source>
        <translation>PASSO 3</translation>
    </message>
    <message>
        <source>Adjust character properties:</source>
        <translation>Ajuste os atributos dos personagens:</translation>
    </message>
    <message>
        <source>Enter New Experience Points:</source>
        <translation>Novos pontos de experiência:</translation>
    </message>
    <message>
        <source>STEP 4</source>
        <translation>PASSO 4</translation>
    </message>
    <message>
        <source>Adjust party gold:</source>
        <translation>Ajuste o ouro do grupo:</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Atual</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>STEP 5</source>
        <translation>PASSO 5</translation>
    </message>
    <message>
        <source>Save your saved game:</source>
        <translation>Salve seu jogo:</translation>
    </message>
    <message>
        <source>Save HDR File</source>
        <translation>Salvar arquivo HDR</translation>
    </message>
</context>
<context>
    <name>VersionsCommand</name>
    <message>
        <source>Earlier versions are not kept: &quot;keep=false&quot; in the settings.</source>
        <extracomment>&quot;keep=false&quot; is the setting as written in the settings file.</extracomment>
        <translation>As versões anteriores não são guardadas: &quot;keep=false&quot; nas configurações.</translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <extracomment>%1: the version&apos;s party gold.</extracomment>
        <translation>Ouro: %1</translation>
    </message>
    <message>
        <source>Cannot be restored: %1</source>
        <extracomment>%1: why the version cannot be read.</extracomment>
        <translation>Não pode ser restaurada: %1</translation>
    </message>
    <message>
        <source>No earlier versions of %1 are kept.</source>
        <extracomment>%1: the saved game&apos;s header file.</extracomment>
        <translation>Nenhuma versão anterior de %1 está guardada.</translation>
    </message>
    <message>
        <source>%1  %2  %3 bytes  %4</source>
        <extracomment>One kept version: %1 its number, %2 when it was replaced, %3 its size in bytes, %4 what it holds. The columns are two spaces apart.</extracomment>
        <translation>%1  %2  %3 bytes  %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; beside it is not listed: it is the folder&apos;s last backup, and which saved game it came from is not known.</source>
        <extracomment>%1: the backup&apos;s file name, which stays as it is.</extracomment>
        <translation>&quot;%1&quot;, ao lado dele, não está na lista: é o último backup da pasta, e não se sabe de qual jogo salvo ele veio.</translation>
    </message>
    <message>
        <source>There is no version %1 of %2: --versions lists them.</source>
        <extracomment>%1: the number asked for; %2: the saved game&apos;s header file.</extracomment>
        <translation>Não existe a versão %1 de %2: --versions lista as versões.</translation>
    </message>
</context>
<context>
    <name>WindowPrompts</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation>Confirmar salvamento</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Confirmar restauração</translation>
    </message>
    <message>
        <source>Load Again</source>
        <translation>Carregar novamente</translation>
    </message>
</context>
<context>
    <name>vdhpromo::CharacterBox</name>
    <message>
        <source>%1 Experience Points</source>
        <extracomment>%1: the character&apos;s experience points, in digits.</extracomment>
        <translation>%1 pontos de experiência</translation>
    </message>
    <message>
        <source>%1: quest</source>
        <extracomment>What a screen reader says for a character&apos;s quest list: %1 is the character&apos;s name.</extracomment>
        <translation>%1: missão</translation>
    </message>
    <message>
        <source>%1: new experience</source>
        <extracomment>What a screen reader says for a character&apos;s experience edit: %1 is the character&apos;s name.</extracomment>
        <translation>%1: nova experiência</translation>
    </message>
</context>
<context>
    <name>vdhpromo::TMainForm</name>
    <message>
        <source>VDH Promotion Quest Editor v%1 by Quorveth</source>
        <extracomment>The window&apos;s title: %1 is the version (&quot;1.0&quot;).</extracomment>
        <translation>Editor de Missões de Promoção VDH v%1, por Quorveth</translation>
    </message>
    <message>
        <source>Promotion to modify</source>
        <translation>Promoção a alterar</translation>
    </message>
    <message>
        <source>New party gold</source>
        <translation>Novo ouro do grupo</translation>
    </message>
    <message>
        <source>About vdhpromo...</source>
        <translation>Sobre o vdhpromo...</translation>
    </message>
    <message>
        <source>Current party gold</source>
        <translation>Ouro atual do grupo</translation>
    </message>
    <message>
        <source>Current party gold: %1</source>
        <extracomment>%1: the party&apos;s gold, in digits.</extracomment>
        <translation>Ouro atual do grupo: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before loading another file?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Deseja salvar as alterações em %1 antes de carregar outro arquivo?</translation>
    </message>
    <message>
        <source>Select a saved game to load</source>
        <translation>Selecione um jogo salvo para carregar</translation>
    </message>
    <message>
        <source>Vardenholm Savegames (*.HDR)</source>
        <translation>Jogos salvos de Vardenholm (*.HDR)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before closing?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Deseja salvar as alterações em %1 antes de fechar?</translation>
    </message>
    <message>
        <source>Code page for names</source>
        <translation>Página de código dos nomes</translation>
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
        <translation>Automática (sistema)</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before restoring an earlier version?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Deseja salvar as alterações em %1 antes de restaurar uma versão anterior?</translation>
    </message>
</context>
<context>
    <name>vdhpromo::VersionsDialog</name>
    <message>
        <source>Last written %1</source>
        <extracomment>%1: when the backup was last written.</extracomment>
        <translation>Gravado pela última vez em %1</translation>
    </message>
    <message>
        <source>The folder&apos;s last backup: which saved game it came from is not known.</source>
        <translation>O último backup da pasta: não se sabe de qual jogo salvo ele veio.</translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <extracomment>%1: the version&apos;s party gold.</extracomment>
        <translation>Ouro: %1</translation>
    </message>
    <message>
        <source>Cannot be restored:
%1</source>
        <extracomment>%1: why the version cannot be read, on the lines below.</extracomment>
        <translation>Não pode ser restaurada:
%1</translation>
    </message>
    <message>
        <source>Earlier versions of %1</source>
        <extracomment>%1: the saved game&apos;s file name.</extracomment>
        <translation>Versões anteriores de %1</translation>
    </message>
    <message>
        <source>No earlier versions are kept of this saved game.</source>
        <translation>Nenhuma versão anterior deste jogo salvo está guardada.</translation>
    </message>
    <message>
        <source>Earlier versions, newest first:</source>
        <translation>Versões anteriores, da mais recente à mais antiga:</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Substituída em</translation>
    </message>
    <message>
        <source>What it holds</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>&amp;Restaurar...</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Mostrar na &amp;pasta</translation>
    </message>
</context>
</TS>
