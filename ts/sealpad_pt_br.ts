<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutBox</name>
    <message>
        <source>not found</source>
        <translation>não encontrada</translation>
    </message>
    <message>
        <source>GnuPG %1 from this folder, GPGME %2</source>
        <translation>GnuPG %1 desta pasta, GPGME %2</translation>
    </message>
    <message>
        <source>GnuPG %1 from %2, GPGME %3</source>
        <translation>GnuPG %1 de %2, GPGME %3</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Sobre o </translation>
    </message>
    <message>
        <source>&lt;center&gt;This application allows simple encryption and decryption of text messages or files.&lt;br&gt;It&apos;s licensed under the GNU General Public License version 2.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Developer:&lt;/b&gt;&lt;br&gt;The sealpad developers&lt;br&gt;&lt;br&gt;&lt;b&gt;Translation:&lt;/b&gt;&lt;br&gt;The sealpad translators (pt_br, fr, ru, es)&lt;br&gt;&lt;br&gt;If you have any questions or suggestions, write to sealpad@example.org.&lt;br&gt;Or join the chat at xmpp:sealpad@conference.example.org&lt;/center&gt;</source>
        <translation>&lt;center&gt;Este aplicativo permite criptografar e descriptografar de forma simples mensagens de texto ou arquivos.&lt;br&gt;Ele é distribuído sob a Licença Pública Geral GNU versão 2.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Desenvolvedores:&lt;/b&gt;&lt;br&gt;Os desenvolvedores do sealpad&lt;br&gt;&lt;br&gt;&lt;b&gt;Tradução:&lt;/b&gt;&lt;br&gt;Os tradutores do sealpad (pt_br, fr, ru, es)&lt;br&gt;&lt;br&gt;Se tiver dúvidas ou sugestões, escreva para sealpad@example.org.&lt;br&gt;Ou participe do chat em xmpp:sealpad@conference.example.org&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>AttachmentTableModel</name>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Content Type</source>
        <translation>Tipo de conteúdo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
</context>
<context>
    <name>Attachments</name>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Save this file</source>
        <translation>Salvar este arquivo</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Não foi possível gravar o arquivo %1:
%2.</translation>
    </message>
    <message>
        <source>Save All...</source>
        <translation>Salvar todos...</translation>
    </message>
    <message>
        <source>Save every file into a folder</source>
        <translation>Salvar todos os arquivos em uma pasta</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Salvar todos os arquivos</translation>
    </message>
    <message>
        <source>The file %1 exists already. Replace it?</source>
        <translation>O arquivo %1 já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Open this file with the program the desktop chooses</source>
        <translation>Abrir este arquivo com o programa que a área de trabalho escolher</translation>
    </message>
    <message>
        <source>Open Attached File</source>
        <translation>Abrir arquivo anexado</translation>
    </message>
    <message>
        <source>%1 comes from a message. A file from a message can harm your computer, also when the message is signed by someone you know.

Open it with the program the desktop chooses?</source>
        <translation>%1 vem de uma mensagem. Um arquivo de uma mensagem pode prejudicar seu computador, também quando a mensagem é assinada por alguém que você conhece.

Abri-lo com o programa que a área de trabalho escolher?</translation>
    </message>
    <message>
        <source>No program was found that opens %1.</source>
        <translation>Não foi encontrado nenhum programa que abra %1.</translation>
    </message>
    <message>
        <source>%1 is a link to %2. Replace the link with the file? What it points to is left as it is.</source>
        <translation>%1 é um link para %2. Substituir o link pelo arquivo? Aquilo para que ele aponta fica como está.</translation>
    </message>
</context>
<context>
    <name>CertifyCommand</name>
    <message>
        <source>Certify Key</source>
        <translation>Certificar chave</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Nenhuma chave está selecionada: selecione uma na lista primeiro.</translation>
    </message>
    <message>
        <source>You have no key pair of your own that can certify: generate one first.</source>
        <translation>Você não tem nenhum par de chaves próprio que possa certificar: gere um primeiro.</translation>
    </message>
    <message>
        <source>%1 is a key pair of your own: it needs no certification. When its signatures show as not certified, set its owner trust to &quot;ultimate&quot; in its key details.</source>
        <translation>%1 é um par de chaves seu: não precisa de certificação. Se as assinaturas dele aparecerem como não certificadas, defina a confiança no proprietário como &quot;absoluta&quot; nos detalhes dele.</translation>
    </message>
    <message>
        <source>%1 cannot be certified: %2</source>
        <translation>%1 não pode ser certificada: %2</translation>
    </message>
    <message>
        <source>Certifying...</source>
        <translation>Certificando...</translation>
    </message>
    <message>
        <source>%1 could not be certified:
%2</source>
        <translation>Não foi possível certificar %1:
%2</translation>
    </message>
    <message>
        <source>%1 is certified, but your own key %2 is not trusted fully, so its certifications make no key valid. Set the owner trust of your key to &quot;ultimate&quot; in its key details.</source>
        <translation>%1 está certificada, mas a sua própria chave %2 não tem confiança total, então as certificações dela não validam nenhuma chave. Defina a confiança no proprietário da sua chave como &quot;absoluta&quot; nos detalhes dela.</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) certified.</source>
        <translation>
            <numerusform>%n chave certificada.</numerusform>
            <numerusform>%n chaves certificadas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CertifyDialog</name>
    <message>
        <source>Certify Key</source>
        <translation>Certificar chave</translation>
    </message>
    <message>
        <source>Compare this fingerprint with the one the key&apos;s owner gives you in person, on the phone or on a card. Certify the key only when both are the same: the certification says that the key belongs to this person.</source>
        <translation>Compare esta impressão digital com a que o proprietário da chave lhe der pessoalmente, por telefone ou num cartão. Certifique a chave somente se as duas forem iguais: a certificação diz que a chave pertence a essa pessoa.</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Impressão digital</translation>
    </message>
    <message>
        <source>User IDs to certify</source>
        <translation>IDs de usuário a certificar</translation>
    </message>
    <message>
        <source>&amp;Local: for me only, never exported with the key</source>
        <translation>&amp;Local: só para mim, nunca exportada com a chave</translation>
    </message>
    <message>
        <source>E&amp;xportable: goes along when the key is exported or published</source>
        <translation>E&amp;xportável: acompanha a chave quando ela é exportada ou publicada</translation>
    </message>
    <message>
        <source>Ex&amp;pires on:</source>
        <translation>Ex&amp;pira em:</translation>
    </message>
    <message>
        <source>Certification</source>
        <translation>Certificação</translation>
    </message>
    <message>
        <source>Certify &amp;with:</source>
        <translation>Certificar co&amp;m:</translation>
    </message>
    <message>
        <source>&amp;Certify</source>
        <translation>&amp;Certificar</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
</context>
<context>
    <name>Core::Context</name>
    <message>
        <source>GnuPG stopped responding and was ended.</source>
        <translation>O GnuPG parou de responder e foi encerrado.</translation>
    </message>
    <message>
        <source>The key database is locked by process %1 on the computer &quot;%2&quot;. If no program on that computer uses this folder any more, delete the file %3.</source>
        <translation>O banco de dados de chaves está bloqueado pelo processo %1 no computador “%2”. Se nenhum programa nesse computador usa mais esta pasta, exclua o arquivo %3.</translation>
    </message>
    <message>
        <source>The key database %1 cannot be read (%2). Restore it from a backup, or move it away to start with an empty one.</source>
        <translation>Não é possível ler o banco de dados de chaves %1 (%2). Restaure-o a partir de um backup ou mova-o para outro lugar para começar com um banco vazio.</translation>
    </message>
    <message>
        <source>GnuPG asked a question the program does not know: the key has not been revoked.</source>
        <translation>O GnuPG fez uma pergunta que o programa não conhece: a chave não foi revogada.</translation>
    </message>
    <message>
        <source>The last valid user id of a key cannot be revoked.</source>
        <translation>O último ID de usuário válido de uma chave não pode ser revogado.</translation>
    </message>
    <message>
        <source>The secret key is on a smartcard: its PIN is changed with the card&apos;s own tools.</source>
        <translation>A chave secreta está em um cartão inteligente: o PIN dele é alterado com as ferramentas do próprio cartão.</translation>
    </message>
    <message>
        <source>GnuPG asked for a password more often than a change needs, so the change was stopped. Parts of the key may still have the old password: try the new one and the old one.</source>
        <translation>O GnuPG pediu uma senha mais vezes do que uma alteração precisa, por isso a alteração foi interrompida. Partes da chave podem ainda ter a senha antiga: tente a nova e a antiga.</translation>
    </message>
    <message>
        <source>The key database %1 is a file, not a folder. Move the file away; an empty key database is then made in its place.</source>
        <translation>O banco de chaves %1 é um arquivo, não uma pasta. Mova o arquivo para outro lugar; um banco de chaves vazio é então criado no lugar dele.</translation>
    </message>
    <message>
        <source>The key database %1 is read-only: GnuPG can neither change it nor use its secret keys. Copy the folder to a drive that can be written, or make it writable.</source>
        <translation>O banco de chaves %1 é somente leitura: o GnuPG não pode alterá-lo nem usar suas chaves secretas. Copie a pasta para uma unidade gravável, ou torne-a gravável.</translation>
    </message>
    <message>
        <source>Waiting for the key database: process %1 (%2) on this computer holds its lock %3. Cancel stops waiting.</source>
        <translation>Aguardando o banco de chaves: o processo %1 (%2) neste computador mantém o bloqueio %3. Cancelar para de aguardar.</translation>
    </message>
    <message>
        <source>The key server %1 cannot be reached: nothing answers at its address, the network is down, or no secure connection could be made with it.</source>
        <translation>O servidor de chaves %1 não pode ser alcançado: nada responde em seu endereço, a rede está fora do ar ou não foi possível estabelecer uma conexão segura com ele.</translation>
    </message>
    <message>
        <source>The key server %1 cannot be reached: nothing answers at its address, or the network is down.</source>
        <translation>O servidor de chaves %1 não pode ser alcançado: nada responde em seu endereço ou a rede está fora do ar.</translation>
    </message>
    <message>
        <source>The name of the key server %1 cannot be resolved: check its address in the settings, and the network connection.</source>
        <translation>O nome do servidor de chaves %1 não pôde ser resolvido: verifique o endereço nas configurações e a conexão de rede.</translation>
    </message>
    <message>
        <source>The key server %1 did not answer in time, or its answer did not end: the operation was stopped, and nothing was changed.</source>
        <translation>O servidor de chaves %1 não respondeu a tempo ou sua resposta não terminava: a operação foi interrompida e nada foi alterado.</translation>
    </message>
    <message>
        <source>The key server %1 sent an answer that holds no usable key data.</source>
        <translation>O servidor de chaves %1 enviou uma resposta sem dados de chave utilizáveis.</translation>
    </message>
    <message>
        <source>The key server %1 has no such key.</source>
        <translation>O servidor de chaves %1 não tem essa chave.</translation>
    </message>
    <message>
        <source>The key server %1 could not be used: %2</source>
        <translation>Não foi possível usar o servidor de chaves %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no key server address: set one such as hkps://keys.openpgp.org in the settings.</source>
        <translation>&quot;%1&quot; não é um endereço de servidor de chaves: defina um como hkps://keys.openpgp.org nas configurações.</translation>
    </message>
    <message>
        <source>The key server cannot be set in %1: %2</source>
        <translation>Não é possível definir o servidor de chaves em %1: %2</translation>
    </message>
    <message>
        <source>The key server %1 knows no key for &quot;%2&quot;.</source>
        <translation>O servidor de chaves %1 não conhece nenhuma chave para &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Core::SelfCheck</name>
    <message>
        <source>unknown</source>
        <translation>desconhecida</translation>
    </message>
    <message>
        <source>%1: ok</source>
        <translation>%1: ok</translation>
    </message>
    <message>
        <source>%1: FAILED (%2)</source>
        <translation>%1: FALHOU (%2)</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>nenhum motivo informado</translation>
    </message>
    <message>
        <source>All checks passed.</source>
        <translation>Todas as verificações passaram.</translation>
    </message>
    <message>
        <source>The check failed at: %1</source>
        <translation>A verificação falhou em: %1</translation>
    </message>
    <message>
        <source>Start GnuPG</source>
        <translation>Iniciar o GnuPG</translation>
    </message>
    <message>
        <source>GnuPG %1: %2 (%3)</source>
        <translation>GnuPG %1: %2 (%3)</translation>
    </message>
    <message>
        <source>from this folder</source>
        <translation>desta pasta</translation>
    </message>
    <message>
        <source>not from this folder</source>
        <translation>não desta pasta</translation>
    </message>
    <message>
        <source>Use the folder&apos;s GnuPG</source>
        <translation>Usar o GnuPG da pasta</translation>
    </message>
    <message>
        <source>the folder carries GnuPG, but another one is in use</source>
        <translation>a pasta contém o GnuPG, mas outro está em uso</translation>
    </message>
    <message>
        <source>Generate a Curve 25519 key</source>
        <translation>Gerar uma chave Curve 25519</translation>
    </message>
    <message>
        <source>the new key cannot be found or cannot encrypt</source>
        <translation>a nova chave não foi encontrada ou não pode criptografar</translation>
    </message>
    <message>
        <source>GnuPG&apos;s agent: %1</source>
        <translation>Agente do GnuPG: %1</translation>
    </message>
    <message>
        <source>Use the folder&apos;s agent</source>
        <translation>Usar o agente da pasta</translation>
    </message>
    <message>
        <source>the agent is not the folder&apos;s</source>
        <translation>o agente não é o da pasta</translation>
    </message>
    <message>
        <source>Encrypt and decrypt a text</source>
        <translation>Criptografar e descriptografar um texto</translation>
    </message>
    <message>
        <source>the decrypted text differs</source>
        <translation>o texto descriptografado é diferente</translation>
    </message>
    <message>
        <source>Sign and verify the text</source>
        <translation>Assinar e verificar o texto</translation>
    </message>
    <message>
        <source>the signature was not found good</source>
        <translation>a assinatura não foi considerada válida</translation>
    </message>
    <message>
        <source>the signed text differs</source>
        <translation>o texto assinado é diferente</translation>
    </message>
    <message>
        <source>Stop the agent</source>
        <translation>Parar o agente</translation>
    </message>
    <message>
        <source>gpgconf does not name the agent&apos;s socket</source>
        <translation>o gpgconf não informa o socket do agente</translation>
    </message>
    <message>
        <source>its socket %1 is still there</source>
        <translation>o socket %1 ainda existe</translation>
    </message>
    <message>
        <source>Qt %1: %2</source>
        <translation>Qt %1: %2</translation>
    </message>
    <message>
        <source>GPGME %1: %2</source>
        <translation>GPGME %1: %2</translation>
    </message>
    <message>
        <source>Make a temporary key database</source>
        <translation>Criar um banco de chaves temporário</translation>
    </message>
    <message>
        <source>Temporary key database: %1</source>
        <translation>Banco de chaves temporário: %1</translation>
    </message>
    <message>
        <source>Remove the temporary key database</source>
        <translation>Remover o banco de chaves temporário</translation>
    </message>
    <message>
        <source>%1 is still there</source>
        <translation>%1 ainda existe</translation>
    </message>
</context>
<context>
    <name>Core::SignJob</name>
    <message>
        <source>The text holds a zero byte (U+0000), which a clear-signed text cannot carry: remove it, or sign the text as a file in the file dialog.</source>
        <translation>O texto contém um byte zero (U+0000), que um texto assinado em claro não pode levar: remova-o, ou assine o texto como arquivo na janela de arquivos.</translation>
    </message>
    <message>
        <source>GnuPG did not give back a whole clear-signed text.</source>
        <translation>O GnuPG não devolveu um texto assinado em claro completo.</translation>
    </message>
</context>
<context>
    <name>CryptoReport</name>
    <message>
        <source>not found</source>
        <translation>não encontrada</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>expirada</translation>
    </message>
    <message>
        <source>revoked</source>
        <translation>revogada</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desativada</translation>
    </message>
    <message>
        <source>no encryption subkey</source>
        <translation>sem subchave de criptografia</translation>
    </message>
    <message>
        <source>its encryption subkeys are expired or revoked</source>
        <translation>suas subchaves de criptografia expiraram ou foram revogadas</translation>
    </message>
    <message>
        <source>Error encrypting</source>
        <translation>Erro ao criptografar</translation>
    </message>
    <message>
        <source>Error decrypting</source>
        <translation>Erro ao descriptografar</translation>
    </message>
    <message>
        <source>A key that is not in the key database: %1</source>
        <translation>Uma chave que não está no banco de dados de chaves: %1</translation>
    </message>
    <message>
        <source>%1, key ID %2: %3</source>
        <translation>%1, ID da chave %2: %3</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt;, key ID %3: %4</source>
        <translation>%1 &lt;%2&gt;, ID da chave %3: %4</translation>
    </message>
    <message>
        <source>Nothing has been encrypted: these keys cannot be used.</source>
        <translation>Nada foi criptografado: estas chaves não podem ser usadas.</translation>
    </message>
    <message>
        <source>a hidden recipient</source>
        <translation>um destinatário oculto</translation>
    </message>
    <message>
        <source>There is no secret key for this message. It is encrypted for:</source>
        <translation>Não há chave privada para esta mensagem. Ela está criptografada para:</translation>
    </message>
    <message>
        <source>The text is signed, not encrypted: there is nothing to decrypt.</source>
        <translation>O texto está assinado, não criptografado: não há nada para descriptografar.</translation>
    </message>
    <message>
        <source>The file is signed, not encrypted: there is nothing to decrypt.</source>
        <translation>O arquivo está assinado, não criptografado: não há nada para descriptografar.</translation>
    </message>
    <message>
        <source>There is no encrypted message in the text.</source>
        <translation>O texto não contém nenhuma mensagem criptografada.</translation>
    </message>
    <message>
        <source>There is no encrypted message in the file.</source>
        <translation>O arquivo não contém nenhuma mensagem criptografada.</translation>
    </message>
    <message>
        <source>No Signing Key</source>
        <translation>Nenhuma chave de assinatura</translation>
    </message>
    <message>
        <source>No key to sign with is chosen. Choose one of your keys under &quot;Sign with&quot; in the main window or in the settings.</source>
        <translation>Nenhuma chave foi escolhida para assinar. Escolha uma das suas chaves em “Assinar com” na janela principal ou nas configurações.</translation>
    </message>
</context>
<context>
    <name>DecryptCommand</name>
    <message>
        <source>Decrypting...</source>
        <translation>Descriptografando...</translation>
    </message>
    <message>
        <source>Unsupported algorithm</source>
        <translation>Algoritmo não suportado</translation>
    </message>
    <message>
        <source>Message decrypted (%1)</source>
        <translation>Mensagem descriptografada (%1)</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Verificando...</translation>
    </message>
    <message numerus="yes">
        <source>%n more signed part(s) of the message were not checked.</source>
        <translation>
            <numerusform>Mais %n parte assinada da mensagem não foi verificada.</numerusform>
            <numerusform>Mais %n partes assinadas da mensagem não foram verificadas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeleteCommand</name>
    <message>
        <source>Delete Keys</source>
        <translation>Excluir chaves</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Nenhuma chave está selecionada: selecione uma na lista primeiro.</translation>
    </message>
    <message>
        <source>The ticked keys are not the selected ones. Which keys do you want to delete?</source>
        <translation>As chaves marcadas não são as selecionadas. Quais chaves você deseja excluir?</translation>
    </message>
    <message>
        <source>&amp;Ticked Keys</source>
        <translation>Chaves &amp;marcadas</translation>
    </message>
    <message>
        <source>&amp;Selected Keys</source>
        <translation>Chaves &amp;selecionadas</translation>
    </message>
    <message>
        <source>No key is ticked: deleting the selected keys.</source>
        <translation>Nenhuma chave está marcada: excluindo as chaves selecionadas.</translation>
    </message>
    <message>
        <source>No key is ticked: tick the boxes of the keys to delete.</source>
        <translation>Nenhuma chave está marcada: marque as caixas das chaves a excluir.</translation>
    </message>
    <message>
        <source>, with its secret key</source>
        <translation>, com a chave privada</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete these %1 keys? Each of them is listed below.</source>
        <translation>Tem certeza de que deseja excluir estas %1 chaves? Cada uma delas está listada abaixo.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete these keys?

%1</source>
        <translation>Tem certeza de que deseja excluir estas chaves?

%1</translation>
    </message>
    <message>
        <source>Secret keys are deleted too and cannot be recovered without a backup.</source>
        <translation>As chaves privadas também são excluídas e não podem ser recuperadas sem um backup.</translation>
    </message>
    <message>
        <source>The action cannot be undone.</source>
        <translation>Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Excluindo...</translation>
    </message>
</context>
<context>
    <name>EditorSession</name>
    <message>
        <source>The message names a character set that is not known here (%1); its text is shown as UTF-8.</source>
        <translation>A mensagem indica um conjunto de caracteres desconhecido aqui (%1); o texto é exibido como UTF-8.</translation>
    </message>
    <message>
        <source>The decrypted text is a MIME message: Split shows its text, and its files in the attachment list.</source>
        <translation>O texto descriptografado é uma mensagem MIME: Separar mostra seu texto, e seus arquivos na lista de anexos.</translation>
    </message>
    <message>
        <source>Nothing could be split off the message.</source>
        <translation>Nada pôde ser separado da mensagem.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Não foi possível gravar o arquivo %1:
%2.</translation>
    </message>
    <message>
        <source>Printing failed</source>
        <translation>Falha na impressão</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Não foi possível ler o arquivo %1:
%2.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Arquivo carregado</translation>
    </message>
    <message>
        <source>File loaded (%1)</source>
        <translation>Arquivo carregado (%1)</translation>
    </message>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 com BOM</translation>
    </message>
    <message>
        <source>Replace Encrypted File</source>
        <translation>Substituir o arquivo criptografado</translation>
    </message>
    <message>
        <source>This file holds an encrypted message. Replace it with the decrypted text?</source>
        <translation>Este arquivo contém uma mensagem criptografada. Substituí-lo pelo texto descriptografado?</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>The text holds characters that %1 cannot store.
Save the file as UTF-8 instead?</source>
        <translation>O texto contém caracteres que %1 não consegue armazenar.
Salvar o arquivo como UTF-8 em vez disso?</translation>
    </message>
    <message>
        <source>Saved &apos;%1&apos;</source>
        <translation>“%1” salvo</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>O documento foi modificado.
Deseja salvar as alterações?</translation>
    </message>
    <message numerus="yes">
        <source>%n text part(s) of the message hold zero bytes, which the editor cannot show: they are in the attachment list.</source>
        <translation>
            <numerusform>%n parte de texto da mensagem contém bytes nulos, que o editor não pode mostrar: ela está na lista de anexos.</numerusform>
            <numerusform>%n partes de texto da mensagem contêm bytes nulos, que o editor não pode mostrar: elas estão na lista de anexos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Subject: %1</source>
        <translation>Assunto: %1</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>De: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Para: %1</translation>
    </message>
    <message>
        <source>Cc: %1</source>
        <translation>Cc: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Lines longer than %1 characters are shown cut into several lines, and the text cannot be edited; Save and the commands take the lines as they are.</source>
        <translation>Linhas com mais de %1 caracteres são mostradas cortadas em várias linhas, e o texto não pode ser editado; Salvar e os comandos usam as linhas como são.</translation>
    </message>
    <message>
        <source>The long text went in as a new version of the document: Undo brings back the text before it.</source>
        <translation>O texto longo entrou como uma nova versão do documento: Desfazer traz de volta o texto anterior.</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Abrindo %1...</translation>
    </message>
    <message>
        <source>Open cancelled: the text is as it was.</source>
        <translation>Abertura cancelada: o texto continua como estava.</translation>
    </message>
    <message>
        <source>%1, lines ending in CR</source>
        <translation>%1, finais de linha CR</translation>
    </message>
</context>
<context>
    <name>EncryptCommand</name>
    <message>
        <source>Encrypt</source>
        <translation>Criptografar</translation>
    </message>
    <message>
        <source>No recipient is ticked: tick the boxes of the recipients&apos; keys in the key list.</source>
        <translation>Nenhum destinatário está marcado: marque na lista as caixas das chaves dos destinatários.</translation>
    </message>
    <message>
        <source>No key is ticked: encrypting for the selected keys.</source>
        <translation>Nenhuma chave está marcada: criptografando para as chaves selecionadas.</translation>
    </message>
    <message>
        <source>Encrypting and signing...</source>
        <translation>Criptografando e assinando...</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Criptografando...</translation>
    </message>
</context>
<context>
    <name>ExpiryCommand</name>
    <message>
        <source>Change Expiry Date</source>
        <translation>Alterar data de expiração</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Nenhuma chave está selecionada: selecione uma na lista primeiro.</translation>
    </message>
    <message>
        <source>Only the expiry date of an own key pair can be changed.</source>
        <translation>Só é possível alterar a data de expiração de um par de chaves próprio.</translation>
    </message>
    <message>
        <source>Changing the expiry date...</source>
        <translation>Alterando a data de expiração...</translation>
    </message>
    <message>
        <source>The expiry date could not be changed:
%1</source>
        <translation>Não foi possível alterar a data de expiração:
%1</translation>
    </message>
    <message>
        <source>The expiry date has been changed.</source>
        <translation>A data de expiração foi alterada.</translation>
    </message>
</context>
<context>
    <name>ExpiryDialog</name>
    <message>
        <source>Change Expiry Date</source>
        <translation>Alterar data de expiração</translation>
    </message>
    <message>
        <source>Key: %1
Key ID: %2</source>
        <translation>Chave: %1
ID da chave: %2</translation>
    </message>
    <message>
        <source>Never Expire</source>
        <translation>Nunca expira</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Export Keys Error</source>
        <translation>Erro ao exportar chaves</translation>
    </message>
    <message>
        <source>No Keys Selected</source>
        <translation>Nenhuma chave selecionada</translation>
    </message>
    <message>
        <source>Export Keys</source>
        <translation>Exportar chaves</translation>
    </message>
    <message>
        <source>No key is ticked: tick the boxes of the keys to export.</source>
        <translation>Nenhuma chave está marcada: marque as caixas das chaves a exportar.</translation>
    </message>
    <message>
        <source>No key is ticked: exporting the selected keys.</source>
        <translation>Nenhuma chave está marcada: exportando as chaves selecionadas.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportando...</translation>
    </message>
    <message>
        <source>The keys could not be exported:
%1</source>
        <translation>Não foi possível exportar as chaves:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) appended to the text</source>
        <translation>
            <numerusform>%n chave adicionada ao texto</numerusform>
            <numerusform>%n chaves adicionadas ao texto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) exported to the clipboard</source>
        <translation>
            <numerusform>%n chave exportada para a área de transferência</numerusform>
            <numerusform>%n chaves exportadas para a área de transferência</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Key To File</source>
        <translation>Exportar chave para arquivo</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Não foi possível gravar o arquivo %1:
%2.</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) exported to %1</source>
        <translation>
            <numerusform>%n chave exportada para %1</numerusform>
            <numerusform>%n chaves exportadas para %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileCommand</name>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Criptografar</translation>
    </message>
    <message>
        <source>No recipient is ticked: tick the boxes of the recipients&apos; keys.</source>
        <translation>Nenhum destinatário está marcado: marque as caixas das chaves dos destinatários.</translation>
    </message>
    <message>
        <source>Encrypt / Decrypt File</source>
        <translation>Criptografar / descriptografar arquivo</translation>
    </message>
    <message>
        <source>There is no output file: enter the file to write to under Output.</source>
        <translation>Não há arquivo de saída: informe em Saída o arquivo a ser gravado.</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>É uma pasta</translation>
    </message>
    <message>
        <source>No such folder</source>
        <translation>A pasta não existe</translation>
    </message>
    <message>
        <source>The folder is read-only</source>
        <translation>A pasta é somente leitura</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Não foi possível gravar o arquivo %1:
%2.</translation>
    </message>
    <message>
        <source>The file %1 exists. Replace it?</source>
        <translation>O arquivo %1 já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Encrypting and signing...</source>
        <translation>Criptografando e assinando...</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Criptografando...</translation>
    </message>
    <message>
        <source>Unsupported algorithm</source>
        <translation>Algoritmo não suportado</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Descriptografando...</translation>
    </message>
    <message>
        <source>Error signing</source>
        <translation>Erro ao assinar</translation>
    </message>
    <message>
        <source>Signing...</source>
        <translation>Assinando...</translation>
    </message>
    <message>
        <source>Error verifying</source>
        <translation>Erro ao verificar</translation>
    </message>
    <message>
        <source>There is no signature in the file.</source>
        <translation>O arquivo não contém nenhuma assinatura.</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Verificando...</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvo</translation>
    </message>
    <message>
        <source>couldn&apos;t open file: </source>
        <translation>não foi possível abrir o arquivo: </translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Não foi possível ler o arquivo %1:
%2.</translation>
    </message>
    <message>
        <source>Decrypted into %1</source>
        <translation>Mensagem descriptografada em %1</translation>
    </message>
    <message>
        <source>The file holds more than the signed part: what stands before or after it is not covered by the signature.</source>
        <translation>O arquivo contém mais do que a parte assinada: o que está antes ou depois dela não é coberto pela assinatura.</translation>
    </message>
    <message>
        <source>These lines of the signed block are not covered by the signature, whatever they say: %1</source>
        <translation>Estas linhas do bloco assinado não são cobertas pela assinatura, digam o que disserem: %1</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Import Key</source>
        <translation>Importar chave</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Não foi possível ler o arquivo %1:
%2.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>Não foi possível ler o arquivo %1.</translation>
    </message>
    <message>
        <source>The dropped files hold more than %1 MiB together, the most one import takes. These files were not imported; drop them again in smaller groups:
%2</source>
        <translation>Os arquivos soltos somam mais de %1 MiB, o máximo que uma importação aceita. Estes arquivos não foram importados; solte-os de novo em grupos menores:
%2</translation>
    </message>
</context>
<context>
    <name>FileEncryptionDialog</name>
    <message>
        <source>Encrypt / Decrypt File</source>
        <translation>Criptografar / descriptografar arquivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;Descriptografar</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>C&amp;riptografar</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Output saved to %1</source>
        <translation>Saída salva em %1</translation>
    </message>
    <message>
        <source>&amp;Sign</source>
        <translation>&amp;Assinar</translation>
    </message>
    <message>
        <source>Verif&amp;y</source>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <source>Sign with my key as well</source>
        <translation>Assinar também com a minha chave</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Assinatura</translation>
    </message>
    <message>
        <source>Signed file</source>
        <translation>Arquivo assinado</translation>
    </message>
    <message>
        <source>&amp;Binary output instead of armoured text</source>
        <translation>Saída &amp;binária em vez de texto ASCII</translation>
    </message>
    <message>
        <source>Encrypt with a &amp;passphrase instead of keys</source>
        <translation>Criptografar com uma &amp;senha em vez de chaves</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Localizar:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Find the previous place (Shift+F3)</source>
        <translation>Localizar a ocorrência anterior (Shift+F3)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Find the next place (F3)</source>
        <translation>Localizar a próxima ocorrência (F3)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>Fechar a barra de localização (Esc)</translation>
    </message>
</context>
<context>
    <name>GpgWin</name>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Abrir um arquivo existente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save the current file</source>
        <translation>Salvar o arquivo atual</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Salvar &amp;como</translation>
    </message>
    <message>
        <source>Save the current file as...</source>
        <translation>Salvar o arquivo atual como...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Imprimir o documento</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Quit Program</source>
        <translation>Sair do programa</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Undo Last Edit Action</source>
        <translation>Desfazer a última edição</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Paste Text From Clipboard</source>
        <translation>Colar texto da área de transferência</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>Cut the current selection&apos;s contents to the clipboard</source>
        <translation>Recortar a seleção atual para a área de transferência</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the current selection&apos;s contents to the clipboard</source>
        <translation>Copiar a seleção atual para a área de transferência</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Selecionar tudo</translation>
    </message>
    <message>
        <source>Select the whole text</source>
        <translation>Selecionar todo o texto</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>C&amp;onfigurações</translation>
    </message>
    <message>
        <source>Open settings dialog</source>
        <translation>Abrir a janela de configurações</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Criptografar</translation>
    </message>
    <message>
        <source>Encrypt Message</source>
        <translation>Criptografar a mensagem</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;Descriptografar</translation>
    </message>
    <message>
        <source>Decrypt Message</source>
        <translation>Descriptografar a mensagem</translation>
    </message>
    <message>
        <source>&amp;File Encryption</source>
        <translation>Criptografia de &amp;arquivos</translation>
    </message>
    <message>
        <source>Encrypt/Decrypt File</source>
        <translation>Criptografar ou descriptografar um arquivo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Import New Key From File</source>
        <translation>Importar nova chave de um arquivo</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>Import New Key From Editor</source>
        <translation>Importar nova chave do editor</translation>
    </message>
    <message>
        <source>&amp;Clipboard</source>
        <translation>Área de &amp;transferência</translation>
    </message>
    <message>
        <source>Import New Key From Clipboard</source>
        <translation>Importar nova chave da área de transferência</translation>
    </message>
    <message>
        <source>Key Management</source>
        <translation>Gerenciamento de chaves</translation>
    </message>
    <message>
        <source>Open Key Management</source>
        <translation>Abrir o gerenciamento de chaves</translation>
    </message>
    <message>
        <source>Import Key</source>
        <translation>Importar chave</translation>
    </message>
    <message>
        <source>Open Import New Key Dialog</source>
        <translation>Abrir a janela de importação de chaves</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Mostrar informações sobre o aplicativo</translation>
    </message>
    <message>
        <source>Append Selected Key(s) To Text</source>
        <translation>Adicionar as chaves selecionadas ao texto</translation>
    </message>
    <message>
        <source>Append The Selected Keys To Text in Editor</source>
        <translation>Adicionar as chaves selecionadas ao texto no editor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Crypt</source>
        <translation>&amp;Criptografia</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>C&amp;haves</translation>
    </message>
    <message>
        <source>&amp;Import Key From...</source>
        <translation>&amp;Importar chave de...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Crypt</source>
        <translation>Criptografia</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chaves</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edição</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Encrypt for:</source>
        <translation>Criptografar para:</translation>
    </message>
    <message>
        <source>Attached files:</source>
        <translation>Arquivos anexados:</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Key Database</source>
        <translation>Banco de dados de chaves</translation>
    </message>
    <message>
        <source>The keys cannot be listed:
%1</source>
        <translation>Não é possível listar as chaves:
%1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Redo the Last Undone Edit</source>
        <translation>Refazer a última edição desfeita</translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation>Locali&amp;zar...</translation>
    </message>
    <message>
        <source>Find a Text in the Editor</source>
        <translation>Localizar um texto no editor</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Localizar &amp;próxima</translation>
    </message>
    <message>
        <source>Find the Next Place of the Text</source>
        <translation>Localizar a próxima ocorrência do texto</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Localizar &amp;anterior</translation>
    </message>
    <message>
        <source>Find the Previous Place of the Text</source>
        <translation>Localizar a ocorrência anterior do texto</translation>
    </message>
    <message>
        <source>&amp;Sign</source>
        <translation>A&amp;ssinar</translation>
    </message>
    <message>
        <source>Sign the text with your key; it stays readable</source>
        <translation>Assinar o texto com a sua chave; ele continua legível</translation>
    </message>
    <message>
        <source>Encrypt and Si&amp;gn</source>
        <translation>Criptografar e assi&amp;nar</translation>
    </message>
    <message>
        <source>Encrypt the text for the ticked keys and sign it</source>
        <translation>Criptografar o texto para as chaves marcadas e assiná-lo</translation>
    </message>
    <message>
        <source>Verif&amp;y</source>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <source>Check the signatures of a signed text</source>
        <translation>Verificar as assinaturas de um texto assinado</translation>
    </message>
    <message>
        <source>&amp;Generate Key Pair...</source>
        <translation>&amp;Gerar par de chaves...</translation>
    </message>
    <message>
        <source>Generate a New Key Pair of Your Own</source>
        <translation>Gerar um novo par de chaves próprio</translation>
    </message>
    <message>
        <source>Sign with:</source>
        <translation>Assinar com:</translation>
    </message>
    <message>
        <source>Message Too Large</source>
        <translation>Mensagem grande demais</translation>
    </message>
    <message>
        <source>The decrypted message is larger than %1 MiB, the most the editor takes. The editor keeps its text.

Decrypt the message into a file instead?</source>
        <translation>A mensagem descriptografada é maior que %1 MiB, o máximo que o editor aceita. O editor mantém o texto atual.

Descriptografar a mensagem para um arquivo em vez disso?</translation>
    </message>
    <message>
        <source>Binary Data</source>
        <translation>Dados binários</translation>
    </message>
    <message>
        <source>The decrypted message holds binary data, which the editor cannot show. The editor keeps its text.

Save the data to a file?</source>
        <translation>A mensagem descriptografada contém dados binários, que o editor não consegue exibir. O editor mantém o texto atual.

Salvar os dados em um arquivo?</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guia do usuário</translation>
    </message>
    <message>
        <source>Show the user guide</source>
        <translation>Mostrar o guia do usuário</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Separar</translation>
    </message>
    <message>
        <source>Mail Too Large</source>
        <translation>E-mail grande demais</translation>
    </message>
    <message>
        <source>The decrypted mail is larger than %1 MiB, the most that is split into its text and files here. The editor keeps its text.

Save the decrypted mail to a file? A mail program can open it.</source>
        <translation>O e-mail descriptografado é maior que %1 MiB, o máximo que aqui é separado em texto e arquivos. O editor mantém seu texto.

Salvar o e-mail descriptografado em um arquivo? Um programa de e-mail pode abri-lo.</translation>
    </message>
    <message>
        <source>Encrypt with &amp;Passphrase...</source>
        <translation>Criptografar com sen&amp;ha...</translation>
    </message>
    <message>
        <source>Encrypt the text with a passphrase alone, for no key: whoever knows it can read it</source>
        <translation>Criptografar o texto só com uma senha, para nenhuma chave: quem a conhece pode lê-lo</translation>
    </message>
    <message>
        <source>The key list stays empty until the keys are listed.</source>
        <translation>A lista de chaves fica vazia até que as chaves sejam listadas.</translation>
    </message>
    <message>
        <source>Fo&amp;rget Passphrases</source>
        <translation>&amp;Esquecer frases secretas</translation>
    </message>
    <message>
        <source>Have GnuPG forget every passphrase it keeps for a while</source>
        <translation>Fazer o GnuPG esquecer todas as frases secretas que guarda por um tempo</translation>
    </message>
    <message>
        <source>GnuPG keeps no passphrase now.</source>
        <translation>O GnuPG não guarda mais nenhuma frase secreta.</translation>
    </message>
    <message>
        <source>&amp;Look Up on Key Server...</source>
        <translation>&amp;Procurar no servidor de chaves...</translation>
    </message>
    <message>
        <source>Find keys on the key server and import them</source>
        <translation>Encontrar chaves no servidor de chaves e importá-las</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>User Guide</source>
        <translation>Guia do usuário</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>Go back (%1)</source>
        <translation>Voltar (%1)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>Go forward (%1)</source>
        <translation>Avançar (%1)</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Início</translation>
    </message>
    <message>
        <source>Go to the start of the guide (%1)</source>
        <translation>Ir para o início do guia (%1)</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Localizar...</translation>
    </message>
    <message>
        <source>Find a text in the guide (%1)</source>
        <translation>Localizar um texto no guia (%1)</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>The user guide %1 is missing.</source>
        <translation>O guia do usuário %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Abrir link</translation>
    </message>
    <message>
        <source>This link leads out of the guide, to:

%1

Open it with the desktop&apos;s program for it?</source>
        <translation>Este link leva para fora do guia, para:

%1

Abri-lo com o programa que a área de trabalho usa para isso?</translation>
    </message>
    <message>
        <source>No program to show %1 was found</source>
        <translation>Nenhum programa para exibir %1 foi encontrado</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Import Key</source>
        <translation>Importar chave</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Não foi possível ler o arquivo %1:
%2.</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importando...</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) imported or changed</source>
        <translation>
            <numerusform>%n chave importada ou alterada</numerusform>
            <numerusform>%n chaves importadas ou alteradas</numerusform>
        </translation>
    </message>
    <message>
        <source>Own Key</source>
        <translation>Chave própria</translation>
    </message>
    <message>
        <source>The key pair %1 has been imported with its secret key.

This is your own key: trust it fully?</source>
        <translation>O par de chaves %1 foi importado com a chave secreta.

Esta é a sua própria chave: confiar totalmente nela?</translation>
    </message>
    <message>
        <source>Only a fully trusted own key makes your signatures show as certified and the keys you certify valid. Say No for a key pair that is not yours.</source>
        <translation>Somente uma chave própria com confiança total faz suas assinaturas aparecerem como certificadas e torna válidas as chaves que você certificar. Responda Não se o par de chaves não for seu.</translation>
    </message>
    <message>
        <source>Setting the owner trust...</source>
        <translation>Definindo a confiança...</translation>
    </message>
    <message>
        <source>%1 could not be trusted fully:
%2</source>
        <translation>Não foi possível dar confiança total a %1:
%2</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>Keys found: %1</source>
        <translation>Chaves encontradas: %1</translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation>Importadas: %1</translation>
    </message>
    <message>
        <source>Unchanged: %1</source>
        <translation>Inalteradas: %1</translation>
    </message>
    <message>
        <source>Secret keys imported: %1</source>
        <translation>Chaves privadas importadas: %1</translation>
    </message>
    <message>
        <source>New user ids: %1</source>
        <translation>Novos IDs de usuário: %1</translation>
    </message>
    <message>
        <source>New subkeys: %1</source>
        <translation>Novas subchaves: %1</translation>
    </message>
    <message>
        <source>New signatures: %1</source>
        <translation>Novas assinaturas: %1</translation>
    </message>
    <message>
        <source>New revocations: %1</source>
        <translation>Novas revogações: %1</translation>
    </message>
    <message>
        <source>Secret keys unchanged: %1</source>
        <translation>Chaves privadas inalteradas: %1</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Não importadas: %1</translation>
    </message>
    <message>
        <source>The keys could not be imported:
%1</source>
        <translation>Não foi possível importar as chaves:
%1</translation>
    </message>
    <message>
        <source>GnuPG found no key in the input: nothing was imported.</source>
        <translation>O GnuPG não encontrou nenhuma chave na entrada: nada foi importado.</translation>
    </message>
    <message>
        <source>Import Key</source>
        <translation>Importar chave</translation>
    </message>
    <message>
        <source>New: %1</source>
        <translation>Nova: %1</translation>
    </message>
    <message>
        <source>Updated: %1</source>
        <translation>Atualizada: %1</translation>
    </message>
    <message>
        <source>, with its secret key</source>
        <translation>, com a chave privada</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n chave</numerusform>
            <numerusform>e mais %n chaves</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped, without a valid user id: %1</source>
        <translation>Ignoradas, sem ID de usuário válido: %1</translation>
    </message>
    <message>
        <source>Skipped, new keys not taken: %1</source>
        <translation>Ignoradas, chaves novas não aceitas: %1</translation>
    </message>
    <message>
        <source>Skipped, old version 3 keys: %1</source>
        <translation>Ignoradas, chaves antigas da versão 3: %1</translation>
    </message>
    <message>
        <source>Revoked: %1</source>
        <translation>Revogada: %1</translation>
    </message>
    <message>
        <source>This is a revocation certificate, kept from use by the colon at the start of its line &quot;-----BEGIN PGP PUBLIC KEY BLOCK-----&quot;: nothing was imported.

Imported without that colon, it revokes its key for good. Only if the key is to be revoked: remove the colon in a text editor and import the file again.</source>
        <translation>Este é um certificado de revogação, protegido contra uso pelos dois-pontos no início da sua linha &quot;-----BEGIN PGP PUBLIC KEY BLOCK-----&quot;: nada foi importado.

Importado sem esses dois-pontos, ele revoga a sua chave para sempre. Somente se a chave deve ser revogada: remova os dois-pontos em um editor de texto e importe o arquivo novamente.</translation>
    </message>
</context>
<context>
    <name>ImportSourceDialog</name>
    <message>
        <source>Import Key</source>
        <translation>Importar chave</translation>
    </message>
    <message>
        <source>Import Key From...</source>
        <translation>Importar chave de...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>&amp;Clipboard</source>
        <translation>Área de &amp;transferência</translation>
    </message>
</context>
<context>
    <name>JobProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>JobSlot</name>
    <message>
        <source>Please Wait</source>
        <translation>Aguarde</translation>
    </message>
    <message>
        <source>Another operation is still running. Try again when it has finished.</source>
        <translation>Outra operação ainda está em andamento. Tente novamente quando ela terminar.</translation>
    </message>
</context>
<context>
    <name>KeyDetailsDialog</name>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Owner details</source>
        <translation>Dados do proprietário</translation>
    </message>
    <message>
        <source>Key details</source>
        <translation>Dados da chave</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Impressão digital</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>E-Mail Address:</source>
        <translation>Endereço de e-mail:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentário:</translation>
    </message>
    <message>
        <source>Key size:</source>
        <translation>Tamanho da chave:</translation>
    </message>
    <message>
        <source>Expires on: </source>
        <translation>Expira em: </translation>
    </message>
    <message>
        <source>Created on: </source>
        <translation>Criada em: </translation>
    </message>
    <message>
        <source>Algorithm: </source>
        <translation>Algoritmo: </translation>
    </message>
    <message>
        <source>Private Key</source>
        <translation>Chave privada</translation>
    </message>
    <message>
        <source>Export Private Key</source>
        <translation>Exportar chave privada</translation>
    </message>
    <message>
        <source>Key Details</source>
        <translation>Detalhes da chave</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indefinida</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>marginal</source>
        <translation>marginal</translation>
    </message>
    <message>
        <source>full</source>
        <translation>total</translation>
    </message>
    <message>
        <source>ultimate</source>
        <translation>absoluta</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecida</translation>
    </message>
    <message>
        <source>revoked</source>
        <translation>revogada</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>inválida</translation>
    </message>
    <message>
        <source>sign</source>
        <translation>assinar</translation>
    </message>
    <message>
        <source>certify</source>
        <translation>certificar</translation>
    </message>
    <message>
        <source>encrypt</source>
        <translation>criptografar</translation>
    </message>
    <message>
        <source>authenticate</source>
        <translation>autenticar</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>expirada</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desativada</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>válida</translation>
    </message>
    <message>
        <source>Owner trust:</source>
        <translation>Confiança no proprietário:</translation>
    </message>
    <message>
        <source>User IDs</source>
        <translation>IDs de usuário</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Validade</translation>
    </message>
    <message>
        <source>Subkeys</source>
        <translation>Subchaves</translation>
    </message>
    <message>
        <source>Key ID</source>
        <translation>ID da chave</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criada em</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expira em</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Used for</source>
        <translation>Usada para</translation>
    </message>
    <message>
        <source>encryption</source>
        <translation>criptografia</translation>
    </message>
    <message>
        <source>signing</source>
        <translation>assinatura</translation>
    </message>
    <message>
        <source>Add User ID...</source>
        <translation>Adicionar ID de usuário...</translation>
    </message>
    <message>
        <source>Revoke User ID...</source>
        <translation>Revogar ID de usuário...</translation>
    </message>
    <message>
        <source>Make Primary User ID</source>
        <translation>Tornar ID de usuário principal</translation>
    </message>
    <message>
        <source>Add Subkey...</source>
        <translation>Adicionar subchave...</translation>
    </message>
    <message>
        <source>Change Subkey Expiry Date...</source>
        <translation>Alterar a data de expiração da subchave...</translation>
    </message>
    <message>
        <source>Change Password...</source>
        <translation>Alterar senha...</translation>
    </message>
    <message>
        <source>Revoke Key...</source>
        <translation>Revogar chave...</translation>
    </message>
    <message>
        <source>Export Revocation Certificate...</source>
        <translation>Exportar certificado de revogação...</translation>
    </message>
    <message>
        <source>Change Key</source>
        <translation>Alterar chave</translation>
    </message>
    <message>
        <source>This key has been revoked.</source>
        <translation>Esta chave foi revogada.</translation>
    </message>
    <message>
        <source>A revocation certificate for this key is stored in the key database.</source>
        <translation>Um certificado de revogação desta chave está guardado no banco de chaves.</translation>
    </message>
    <message>
        <source>No revocation certificate is stored for this key.</source>
        <translation>Nenhum certificado de revogação está guardado para esta chave.</translation>
    </message>
</context>
<context>
    <name>KeyEditCommand</name>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Nenhuma chave está selecionada: selecione uma na lista primeiro.</translation>
    </message>
    <message>
        <source>Only an own key pair can be changed: the secret key of this key is not in the key database.</source>
        <translation>Somente um par de chaves próprio pode ser alterado: a chave secreta desta chave não está no banco de chaves.</translation>
    </message>
    <message>
        <source>This key has been revoked: it can no longer be changed.</source>
        <translation>Esta chave foi revogada: ela não pode mais ser alterada.</translation>
    </message>
</context>
<context>
    <name>KeyFileDialog</name>
    <message>
        <source>Key Files</source>
        <translation>Arquivos de chave</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Open Key</source>
        <translation>Abrir chave</translation>
    </message>
    <message>
        <source>Export Key To File</source>
        <translation>Exportar chave para arquivo</translation>
    </message>
</context>
<context>
    <name>KeyGenCommand</name>
    <message>
        <source>Generating Key...</source>
        <translation>Gerando a chave...</translation>
    </message>
    <message>
        <source>Collecting random data for key generation.
 This may take a while.
 To speed up the process use your computer
 (e.g. browse the net, listen to music,...)</source>
        <translation>Coletando dados aleatórios para gerar a chave.
 Isso pode levar algum tempo.
 Para acelerar o processo, use o computador
 (por exemplo, navegue na internet, ouça música...)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Generate Key</source>
        <translation>Gerar chave</translation>
    </message>
    <message>
        <source>The key could not be generated:
%1</source>
        <translation>Não foi possível gerar a chave:
%1</translation>
    </message>
    <message>
        <source>The key pair has been generated.

Fingerprint:
%1

Export a backup of its secret key and keep it in a safe place: open the key&apos;s details (Show Key Details) and choose &quot;Export Private Key&quot;.</source>
        <translation>O par de chaves foi gerado.

Impressão digital:
%1

Exporte um backup da chave privada e guarde-o em um lugar seguro: abra os detalhes da chave (Mostrar detalhes da chave) e escolha “Exportar chave privada”.</translation>
    </message>
</context>
<context>
    <name>KeyGenDialog</name>
    <message>
        <source>Generate Key</source>
        <translation>Gerar chave</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>E-Mail Address:</source>
        <translation>Endereço de e-mail:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentário:</translation>
    </message>
    <message>
        <source>Key Size (in Bits):</source>
        <translation>Tamanho da chave (em bits):</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Repeat Password:</source>
        <translation>Repita a senha:</translation>
    </message>
    <message>
        <source>Expiration Date:</source>
        <translation>Data de expiração:</translation>
    </message>
    <message>
        <source>Never Expire</source>
        <translation>Nunca expira</translation>
    </message>
    <message>
        <source>Password Strength:
Weak -&gt; Strong</source>
        <translation>Força da senha:
Fraca -&gt; Forte</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algoritmo:</translation>
    </message>
    <message>
        <source>Curve 25519 (recommended)</source>
        <translation>Curve 25519 (recomendado)</translation>
    </message>
    <message>
        <source>RSA</source>
        <translation>RSA</translation>
    </message>
    <message>
        <source>DSA and ElGamal (old)</source>
        <translation>DSA e ElGamal (antigo)</translation>
    </message>
    <message>
        <source>Password Strength</source>
        <translation>Força da senha</translation>
    </message>
    <message>
        <source>You have entered no password. The secret key will be stored without protection: anyone who gets a copy of it can use it.

Generate the key without a password?</source>
        <translation>Você não digitou nenhuma senha. A chave privada será armazenada sem proteção: qualquer pessoa que obtiver uma cópia dela poderá usá-la.

Gerar a chave sem senha?</translation>
    </message>
</context>
<context>
    <name>KeyHint</name>
    <message>
        <source>There are no keys yet. Generate a key pair of your own to receive encrypted messages, and import the public keys of the people you write to.</source>
        <translation>Ainda não há chaves. Gere um par de chaves próprio para receber mensagens criptografadas e importe as chaves públicas das pessoas para quem você escreve.</translation>
    </message>
    <message>
        <source>&amp;Generate Key Pair</source>
        <translation>&amp;Gerar par de chaves</translation>
    </message>
    <message>
        <source>&amp;Import Key</source>
        <translation>&amp;Importar chave</translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Search by name, e-mail or key ID</source>
        <translation>Pesquisar por nome, e-mail ou ID da chave</translation>
    </message>
    <message>
        <source>Key ID</source>
        <translation>ID da chave</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Validade</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expira em</translation>
    </message>
</context>
<context>
    <name>KeyMgmt</name>
    <message>
        <source>Key Management</source>
        <translation>Gerenciamento de chaves</translation>
    </message>
    <message>
        <source>&amp;Close Key Management</source>
        <translation>&amp;Fechar o gerenciamento de chaves</translation>
    </message>
    <message>
        <source>Close Key Management</source>
        <translation>Fechar o gerenciamento de chaves</translation>
    </message>
    <message>
        <source>Import From &amp;File</source>
        <translation>Importar de &amp;arquivo</translation>
    </message>
    <message>
        <source>Import New Key From File</source>
        <translation>Importar nova chave de um arquivo</translation>
    </message>
    <message>
        <source>Import From &amp;Clipboard</source>
        <translation>Importar da área de &amp;transferência</translation>
    </message>
    <message>
        <source>Import New Key From Clipboard</source>
        <translation>Importar nova chave da área de transferência</translation>
    </message>
    <message>
        <source>Export To &amp;Clipboard</source>
        <translation>Exportar para a área de transferê&amp;ncia</translation>
    </message>
    <message>
        <source>Export Selected Key(s) To Clipboard</source>
        <translation>Exportar as chaves selecionadas para a área de transferência</translation>
    </message>
    <message>
        <source>Export To &amp;File</source>
        <translation>Exportar para a&amp;rquivo</translation>
    </message>
    <message>
        <source>Export Selected Key(s) To File</source>
        <translation>Exportar as chaves selecionadas para um arquivo</translation>
    </message>
    <message>
        <source>Delete Selected Key(s)</source>
        <translation>Excluir as chaves selecionadas</translation>
    </message>
    <message>
        <source>Delete the selected keys</source>
        <translation>Excluir as chaves selecionadas</translation>
    </message>
    <message>
        <source>Delete Checked Key(s)</source>
        <translation>Excluir as chaves marcadas</translation>
    </message>
    <message>
        <source>Delete the checked keys</source>
        <translation>Excluir as chaves marcadas</translation>
    </message>
    <message>
        <source>Generate Key</source>
        <translation>Gerar chave</translation>
    </message>
    <message>
        <source>Generate New Key</source>
        <translation>Gerar uma nova chave</translation>
    </message>
    <message>
        <source>Show Key Details</source>
        <translation>Mostrar detalhes da chave</translation>
    </message>
    <message>
        <source>Show Details for this Key</source>
        <translation>Mostrar os detalhes desta chave</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Key</source>
        <translation>&amp;Chave</translation>
    </message>
    <message>
        <source>Crypt</source>
        <translation>Criptografia</translation>
    </message>
    <message>
        <source>Change Expir&amp;y Date...</source>
        <translation>Alterar &amp;data de expiração...</translation>
    </message>
    <message>
        <source>Change the expiry date of the selected key pair</source>
        <translation>Alterar a data de expiração do par de chaves selecionado</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Quit Program</source>
        <translation>Sair do programa</translation>
    </message>
    <message>
        <source>Add &amp;User ID...</source>
        <translation>Adicionar &amp;ID de usuário...</translation>
    </message>
    <message>
        <source>Add a user id to the selected key pair</source>
        <translation>Adicionar um ID de usuário ao par de chaves selecionado</translation>
    </message>
    <message>
        <source>Add Su&amp;bkey...</source>
        <translation>Adicionar &amp;subchave...</translation>
    </message>
    <message>
        <source>Add an encryption or signing subkey to the selected key pair</source>
        <translation>Adicionar uma subchave de criptografia ou de assinatura ao par de chaves selecionado</translation>
    </message>
    <message>
        <source>Change Pass&amp;word...</source>
        <translation>Alterar s&amp;enha...</translation>
    </message>
    <message>
        <source>Change the password of the selected key pair</source>
        <translation>Alterar a senha do par de chaves selecionado</translation>
    </message>
    <message>
        <source>Re&amp;voke Key...</source>
        <translation>Re&amp;vogar chave...</translation>
    </message>
    <message>
        <source>Revoke the selected key pair</source>
        <translation>Revogar o par de chaves selecionado</translation>
    </message>
    <message>
        <source>Export &amp;Revocation Certificate...</source>
        <translation>Exportar &amp;certificado de revogação...</translation>
    </message>
    <message>
        <source>Save the revocation certificate of the selected key pair to a file</source>
        <translation>Salvar em um arquivo o certificado de revogação do par de chaves selecionado</translation>
    </message>
    <message>
        <source>Cer&amp;tify Key...</source>
        <translation>Certi&amp;ficar chave...</translation>
    </message>
    <message>
        <source>Compare the selected key&apos;s fingerprint with its owner and certify the key</source>
        <translation>Comparar a impressão digital da chave selecionada com o proprietário e certificar a chave</translation>
    </message>
    <message>
        <source>Revoke C&amp;ertification...</source>
        <translation>Revo&amp;gar certificação...</translation>
    </message>
    <message>
        <source>Withdraw your certification of the selected key</source>
        <translation>Retirar a sua certificação da chave selecionada</translation>
    </message>
    <message>
        <source>&amp;Look Up on Key Server...</source>
        <translation>&amp;Procurar no servidor de chaves...</translation>
    </message>
    <message>
        <source>Find keys on the key server and import them</source>
        <translation>Encontrar chaves no servidor de chaves e importá-las</translation>
    </message>
    <message>
        <source>Refresh &amp;Keys from Key Server</source>
        <translation>At&amp;ualizar do servidor de chaves</translation>
    </message>
    <message>
        <source>Fetch the selected keys (or all) again, with their revocations and new expiry dates</source>
        <translation>Buscar de novo as chaves selecionadas (ou todas), com suas revogações e novas datas de expiração</translation>
    </message>
    <message>
        <source>Send to Key &amp;Server...</source>
        <translation>Enviar a&amp;o servidor de chaves...</translation>
    </message>
    <message>
        <source>Publish the selected own public key on the key server</source>
        <translation>Publicar a chave pública própria selecionada no servidor de chaves</translation>
    </message>
</context>
<context>
    <name>KeyParameters</name>
    <message>
        <source>  Name must not be empty.  
</source>
        <translation>  O nome não pode ficar vazio.  
</translation>
    </message>
    <message>
        <source>  Name, E-Mail Address, Comment and Password must not contain line breaks.  
</source>
        <translation>  Nome, endereço de e-mail, comentário e senha não podem conter quebras de linha.  
</translation>
    </message>
    <message>
        <source>  Name, E-Mail Address and Comment must not contain control characters.  
</source>
        <translation>  Nome, endereço de e-mail e comentário não podem conter caracteres de controle.  
</translation>
    </message>
    <message>
        <source>  Name, E-Mail Address and Comment must not begin or end with a space.  
</source>
        <translation>  Nome, endereço de e-mail e comentário não podem começar nem terminar com espaço.  
</translation>
    </message>
    <message>
        <source>  Name and Comment must not contain the characters &lt; &gt; ( ).  
</source>
        <translation>  Nome e comentário não podem conter os caracteres &lt; &gt; ( ).  
</translation>
    </message>
    <message>
        <source>  The e-mail address must look like name@example.org.  
</source>
        <translation>  O endereço de e-mail deve ter o formato nome@example.org.  
</translation>
    </message>
    <message>
        <source>  Password and Repeat don&apos;t match.  </source>
        <translation>  A senha e a repetição não coincidem.  </translation>
    </message>
</context>
<context>
    <name>KeyServerDialog</name>
    <message>
        <source>Look Up on Key Server</source>
        <translation>Procurar no servidor de chaves</translation>
    </message>
    <message>
        <source>Key server: %1</source>
        <translation>Servidor de chaves: %1</translation>
    </message>
    <message>
        <source>Name, mail address, key ID or fingerprint</source>
        <translation>Nome, endereço de e-mail, ID da chave ou impressão digital</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Procurar</translation>
    </message>
    <message>
        <source>User IDs</source>
        <translation>IDs de usuário</translation>
    </message>
    <message>
        <source>Key ID</source>
        <translation>ID da chave</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criada em</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>The program asks the key server only when you search.</source>
        <translation>O programa consulta o servidor de chaves somente quando você procura.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Asking %1...</source>
        <translation>Consultando %1...</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>The search was stopped.</source>
        <translation>A procura foi interrompida.</translation>
    </message>
    <message>
        <source>The key server found more than %1 keys; the first %1 are shown. Search for something more precise.</source>
        <translation>O servidor de chaves encontrou mais de %1 chaves; as %1 primeiras são mostradas. Procure algo mais preciso.</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) found. Select the keys to import.</source>
        <translation>
            <numerusform>%n chave encontrada. Selecione as chaves a importar.</numerusform>
            <numerusform>%n chaves encontradas. Selecione as chaves a importar.</numerusform>
        </translation>
    </message>
    <message>
        <source>revoked</source>
        <translation>revogada</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>expirada</translation>
    </message>
</context>
<context>
    <name>KeyServerReport</name>
    <message>
        <source>Revoked: %1. It can no longer be used.</source>
        <translation>Revogada: %1. Ela não pode mais ser usada.</translation>
    </message>
    <message>
        <source>New expiry date of %1: %2</source>
        <translation>Nova data de expiração de %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n new subkey(s).</source>
        <translation>
            <numerusform>%1 tem %n subchave nova.</numerusform>
            <numerusform>%1 tem %n subchaves novas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The key server has nothing new for these keys.</source>
        <translation>O servidor de chaves não tem nada de novo para essas chaves.</translation>
    </message>
</context>
<context>
    <name>KeyText</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt; (%3)</source>
        <translation>%1 &lt;%2&gt; (%3)</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt;</source>
        <translation>%1 &lt;%2&gt;</translation>
    </message>
    <message>
        <source>This key has been revoked.</source>
        <translation>Esta chave foi revogada.</translation>
    </message>
    <message>
        <source>This key has expired.</source>
        <translation>Esta chave expirou.</translation>
    </message>
    <message>
        <source>This key has been disabled.</source>
        <translation>Esta chave foi desativada.</translation>
    </message>
    <message>
        <source>This key is invalid.</source>
        <translation>Esta chave é inválida.</translation>
    </message>
    <message>
        <source>This key has no usable encryption subkey.</source>
        <translation>Esta chave não tem nenhuma subchave de criptografia utilizável.</translation>
    </message>
    <message>
        <source>revoked</source>
        <translation>revogada</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>expirada</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desativada</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>inválida</translation>
    </message>
    <message>
        <source>cannot encrypt</source>
        <translation>não pode criptografar</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>válida</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>%1 (soon)</source>
        <translation>%1 (em breve)</translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>ID da chave: %1</translation>
    </message>
    <message>
        <source>This key expires on %1.</source>
        <translation>Esta chave expira em %1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>date, time of day</comment>
        <translation>%1 às %2</translation>
    </message>
</context>
<context>
    <name>LookUpCommand</name>
    <message>
        <source>Fetching keys from %1...</source>
        <translation>Buscando chaves de %1...</translation>
    </message>
    <message>
        <source>Look Up on Key Server</source>
        <translation>Procurar no servidor de chaves</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) imported or changed</source>
        <translation>
            <numerusform>%n chave importada ou alterada</numerusform>
            <numerusform>%n chaves importadas ou alteradas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OwnerTrustBox</name>
    <message>
        <source>How carefully the owner of this key checks other people&apos;s keys before certifying them</source>
        <translation>Com que cuidado o proprietário desta chave verifica as chaves de outras pessoas antes de certificá-las</translation>
    </message>
    <message>
        <source>&amp;Set Owner Trust</source>
        <translation>&amp;Definir confiança</translation>
    </message>
    <message>
        <source>How carefully the owner of this key checks other people&apos;s keys before certifying them:
%1</source>
        <translation>Com que cuidado o proprietário desta chave verifica as chaves de outras pessoas antes de certificá-las:
%1</translation>
    </message>
</context>
<context>
    <name>OwnerTrustCommand</name>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>marginal</source>
        <translation>marginal</translation>
    </message>
    <message>
        <source>full</source>
        <translation>total</translation>
    </message>
    <message>
        <source>ultimate</source>
        <translation>absoluta</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecida</translation>
    </message>
    <message>
        <source>Certifications by this key&apos;s owner make no key valid.</source>
        <translation>As certificações do proprietário desta chave não validam nenhuma chave.</translation>
    </message>
    <message>
        <source>Certifications by this key&apos;s owner count in part: those of three such owners make a key valid.</source>
        <translation>As certificações do proprietário desta chave contam em parte: as de três proprietários assim validam uma chave.</translation>
    </message>
    <message>
        <source>A certification by this key&apos;s owner makes a key valid, as one of your own does.</source>
        <translation>Uma certificação do proprietário desta chave valida uma chave, como uma sua.</translation>
    </message>
    <message>
        <source>Your own key: every key it certifies is valid, and your signatures show as certified.</source>
        <translation>A sua própria chave: toda chave que ela certificar é válida, e suas assinaturas aparecem como certificadas.</translation>
    </message>
    <message>
        <source>You have not said how carefully this key&apos;s owner checks keys: their certifications count for nothing.</source>
        <translation>Você não disse com que cuidado o proprietário desta chave verifica chaves: as certificações dele não contam.</translation>
    </message>
    <message>
        <source>Setting the owner trust...</source>
        <translation>Definindo a confiança...</translation>
    </message>
    <message>
        <source>Owner Trust</source>
        <translation>Confiança no proprietário</translation>
    </message>
    <message>
        <source>The owner trust of %1 could not be set:
%2</source>
        <translation>Não foi possível definir a confiança no proprietário de %1:
%2</translation>
    </message>
    <message>
        <source>The owner trust of %1 is now &quot;%2&quot;.</source>
        <translation>A confiança no proprietário de %1 agora é &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>PassphraseChangeCommand</name>
    <message>
        <source>Change Password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Changing the password...</source>
        <translation>Alterando a senha...</translation>
    </message>
    <message>
        <source>The password could not be changed:</source>
        <translation>Não foi possível alterar a senha:</translation>
    </message>
    <message>
        <source>The password has been changed.</source>
        <translation>A senha foi alterada.</translation>
    </message>
</context>
<context>
    <name>PassphraseEncryptCommand</name>
    <message>
        <source>Encrypting...</source>
        <translation>Criptografando...</translation>
    </message>
</context>
<context>
    <name>PassphrasePrompt</name>
    <message>
        <source>Wrong password.</source>
        <translation>Senha incorreta.</translation>
    </message>
    <message>
        <source>The message is encrypted with a password, not for a key.</source>
        <translation>A mensagem está criptografada com uma senha, não para uma chave.</translation>
    </message>
    <message>
        <source>Enter the password to decrypt it:</source>
        <translation>Digite a senha para descriptografá-la:</translation>
    </message>
    <message>
        <source>Enter the password of this key to decrypt the message:</source>
        <translation>Digite a senha desta chave para descriptografar a mensagem:</translation>
    </message>
    <message>
        <source>Enter the password of this key to export its secret key:</source>
        <translation>Digite a senha desta chave para exportar a chave privada:</translation>
    </message>
    <message>
        <source>Enter the password of this key:</source>
        <translation>Digite a senha desta chave:</translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>ID da chave: %1</translation>
    </message>
    <message>
        <source>Key ID: %1 (subkey %2)</source>
        <translation>ID da chave: %1 (subchave %2)</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Inserir senha</translation>
    </message>
    <message>
        <source>Enter the password of this key to sign the message:</source>
        <translation>Digite a senha desta chave para assinar a mensagem:</translation>
    </message>
    <message>
        <source>Enter the password of this key to change its expiry date:</source>
        <translation>Digite a senha desta chave para alterar a data de expiração:</translation>
    </message>
    <message>
        <source>Choose a password for the message. Whoever knows it can decrypt the message:</source>
        <translation>Escolha uma senha para a mensagem. Quem a conhece pode descriptografar a mensagem:</translation>
    </message>
    <message>
        <source>Enter the same password again:</source>
        <translation>Digite a mesma senha novamente:</translation>
    </message>
    <message>
        <source>The password is empty: a message sealed with an empty password is open to anybody. Choose a password.</source>
        <translation>A senha está vazia: uma mensagem selada com uma senha vazia está aberta a qualquer um. Escolha uma senha.</translation>
    </message>
    <message>
        <source>The two passwords differ. Enter the password again, twice the same.</source>
        <translation>As duas senhas são diferentes. Digite a senha novamente, duas vezes a mesma.</translation>
    </message>
    <message>
        <source>Enter the password of this key to change it:</source>
        <translation>Digite a senha desta chave para alterá-la:</translation>
    </message>
    <message>
        <source>Enter the password of this key to revoke it:</source>
        <translation>Digite a senha desta chave para revogá-la:</translation>
    </message>
    <message>
        <source>Enter the current password of this key:</source>
        <translation>Digite a senha atual desta chave:</translation>
    </message>
    <message>
        <source>Enter the new password for this key:</source>
        <translation>Digite a nova senha para esta chave:</translation>
    </message>
    <message>
        <source>Repeat the new password:</source>
        <translation>Repita a nova senha:</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>As duas senhas são diferentes.</translation>
    </message>
    <message>
        <source>The password must not contain line breaks.</source>
        <translation>A senha não deve conter quebras de linha.</translation>
    </message>
    <message>
        <source>You have entered no password. The secret key will be stored without protection: anyone who gets a copy of it can use it.

Store the key without a password?</source>
        <translation>Você não digitou nenhuma senha. A chave secreta será guardada sem proteção: qualquer pessoa que obtiver uma cópia dela poderá usá-la.

Guardar a chave sem senha?</translation>
    </message>
    <message>
        <source>Enter the password of this key to certify the other key:</source>
        <translation>Digite a senha desta chave para certificar a outra chave:</translation>
    </message>
</context>
<context>
    <name>PlainBox</name>
    <message>
        <source>%1 more lines follow: Show Details lists the whole text.</source>
        <translation>Seguem mais %1 linhas: Mostrar detalhes mostra o texto inteiro.</translation>
    </message>
</context>
<context>
    <name>PublishCommand</name>
    <message>
        <source>Send to Key Server</source>
        <translation>Enviar ao servidor de chaves</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Nenhuma chave está selecionada: selecione uma na lista primeiro.</translation>
    </message>
    <message>
        <source>Only an own key can be sent to the key server.</source>
        <translation>Somente uma chave própria pode ser enviada ao servidor de chaves.</translation>
    </message>
    <message>
        <source>Publish the public key %1 on %2?

Publishing cannot be undone: key servers keep a key and pass it on to each other, and it cannot be removed from them again. Anyone can then find its user ids and mail addresses.</source>
        <translation>Publicar a chave pública %1 em %2?

A publicação não pode ser desfeita: os servidores de chaves guardam uma chave e a repassam entre si, e ela não pode mais ser removida deles. Qualquer pessoa poderá encontrar seus IDs de usuário e endereços de e-mail.</translation>
    </message>
    <message>
        <source>Sending the key to %1...</source>
        <translation>Enviando a chave para %1...</translation>
    </message>
    <message>
        <source>The key was not sent:
%1</source>
        <translation>A chave não foi enviada:
%1</translation>
    </message>
    <message>
        <source>The key %1 has been sent to %2.</source>
        <translation>A chave %1 foi enviada para %2.</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>RecheckCommand</name>
    <message>
        <source>Verifying...</source>
        <translation>Verificando...</translation>
    </message>
</context>
<context>
    <name>RefreshCommand</name>
    <message>
        <source>Refresh Keys from Key Server</source>
        <translation>Atualizar do servidor de chaves</translation>
    </message>
    <message>
        <source>The key database holds no key to refresh.</source>
        <translation>O banco de chaves não contém nenhuma chave para atualizar.</translation>
    </message>
    <message numerus="yes">
        <source>No key is selected. Refresh all %n key(s) from %1?</source>
        <translation>
            <numerusform>Nenhuma chave está selecionada. Atualizar %n chave de %1?</numerusform>
            <numerusform>Nenhuma chave está selecionada. Atualizar todas as %n chaves de %1?</numerusform>
        </translation>
    </message>
    <message>
        <source>Refreshing keys from %1...</source>
        <translation>Atualizando chaves de %1...</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) changed</source>
        <translation>
            <numerusform>%n chave alterada</numerusform>
            <numerusform>%n chaves alteradas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RevocationExportCommand</name>
    <message>
        <source>Export Revocation Certificate</source>
        <translation>Exportar certificado de revogação</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Nenhuma chave está selecionada: selecione uma na lista primeiro.</translation>
    </message>
    <message>
        <source>No revocation certificate is stored for this key. GnuPG stores one only for the keys generated in this key database.</source>
        <translation>Nenhum certificado de revogação está guardado para esta chave. O GnuPG guarda um somente para as chaves geradas neste banco de chaves.</translation>
    </message>
    <message>
        <source>The revocation certificate cannot be read:
%1</source>
        <translation>Não é possível ler o certificado de revogação:
%1</translation>
    </message>
    <message>
        <source>Revocation Certificates</source>
        <translation>Certificados de revogação</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Não foi possível gravar o arquivo %1:
%2.</translation>
    </message>
    <message>
        <source>The revocation certificate has been saved to %1.

Importing this file revokes your key, for good, for anyone who imports it: keep it where only you can reach it, apart from your secret key. Use it when the secret key is lost or stolen.

A colon before its first line of dashes keeps the file from being imported by accident. To revoke the key with it, remove that colon in a text editor and import the file.</source>
        <translation>O certificado de revogação foi salvo em %1.

Importar este arquivo revoga a sua chave, para sempre, para qualquer pessoa que o importar: guarde-o onde só você tenha acesso, separado da sua chave secreta. Use-o quando a chave secreta for perdida ou roubada.

Dois-pontos antes da primeira linha de traços impedem que o arquivo seja importado por acidente. Para revogar a chave com ele, remova esses dois-pontos em um editor de texto e importe o arquivo.</translation>
    </message>
    <message>
        <source>The revocation certificate has been exported.</source>
        <translation>O certificado de revogação foi exportado.</translation>
    </message>
</context>
<context>
    <name>RevokeCertificationCommand</name>
    <message>
        <source>Revoke Certification</source>
        <translation>Revogar certificação</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Nenhuma chave está selecionada: selecione uma na lista primeiro.</translation>
    </message>
    <message>
        <source>Reading the certifications...</source>
        <translation>Lendo as certificações...</translation>
    </message>
    <message>
        <source>%1 carries no certification of yours.</source>
        <translation>%1 não tem nenhuma certificação sua.</translation>
    </message>
    <message>
        <source>The certifications of %1 cannot be read:
%2</source>
        <translation>Não é possível ler as certificações de %1:
%2</translation>
    </message>
    <message numerus="yes">
        <source>%n certification(s) revoked.</source>
        <translation>
            <numerusform>%n certificação revogada.</numerusform>
            <numerusform>%n certificações revogadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Revoking the certification...</source>
        <translation>Revogando a certificação...</translation>
    </message>
    <message>
        <source>The certification could not be revoked:
%1</source>
        <translation>Não foi possível revogar a certificação:
%1</translation>
    </message>
</context>
<context>
    <name>RevokeCertificationDialog</name>
    <message>
        <source>Revoke Certification</source>
        <translation>Revogar certificação</translation>
    </message>
    <message>
        <source>Withdraw your certification of these user IDs of %1? A revoked certification cannot be taken back: certify the key again if you change your mind. Others learn of it once you publish or pass on the key again.</source>
        <translation>Retirar a sua certificação destes IDs de usuário de %1? Uma revogação não pode ser desfeita: certifique a chave de novo se mudar de ideia. Os outros ficam sabendo quando você publicar ou repassar a chave de novo.</translation>
    </message>
    <message>
        <source>exportable</source>
        <translation>exportável</translation>
    </message>
    <message>
        <source>local</source>
        <translation>local</translation>
    </message>
    <message>
        <source>%1
certified by %2 on %3 (%4)</source>
        <translation>%1
certificado por %2 em %3 (%4)</translation>
    </message>
    <message>
        <source>&amp;Revoke</source>
        <translation>&amp;Revogar</translation>
    </message>
</context>
<context>
    <name>RevokeKeyCommand</name>
    <message>
        <source>Revoke Key</source>
        <translation>Revogar chave</translation>
    </message>
    <message>
        <source>Revoking the key...</source>
        <translation>Revogando a chave...</translation>
    </message>
    <message>
        <source>The key could not be revoked:</source>
        <translation>Não foi possível revogar a chave:</translation>
    </message>
    <message>
        <source>The key has been revoked.</source>
        <translation>A chave foi revogada.</translation>
    </message>
    <message>
        <source>The key %1 has been revoked in this key database.

Nothing has been published. To let others know, export the key (Export To File or Export To Clipboard) and send it to them, or to a key server.</source>
        <translation>A chave %1 foi revogada neste banco de chaves.

Nada foi publicado. Para que outros saibam, exporte a chave (Exportar para arquivo ou Exportar para a área de transferência) e envie-a a eles, ou a um servidor de chaves.</translation>
    </message>
</context>
<context>
    <name>RevokeKeyDialog</name>
    <message>
        <source>Revoke Key</source>
        <translation>Revogar chave</translation>
    </message>
    <message>
        <source>Key: %1
Key ID: %2</source>
        <translation>Chave: %1
ID da chave: %2</translation>
    </message>
    <message>
        <source>A revoked key cannot be used again: this cannot be undone. Nobody can encrypt to it any more, and its signatures no longer count as valid.

The revocation is made in this key database only. Others learn of it when you export the key afterwards and send it to them, or to a key server.</source>
        <translation>Uma chave revogada não pode ser usada de novo: isso não pode ser desfeito. Ninguém mais pode criptografar para ela, e as assinaturas dela deixam de contar como válidas.

A revogação é feita somente neste banco de chaves. Os outros ficam sabendo quando você exporta a chave depois e a envia a eles, ou a um servidor de chaves.</translation>
    </message>
    <message>
        <source>No reason given</source>
        <translation>Nenhum motivo informado</translation>
    </message>
    <message>
        <source>The key has been compromised</source>
        <translation>A chave foi comprometida</translation>
    </message>
    <message>
        <source>The key has been replaced by a new one</source>
        <translation>A chave foi substituída por uma nova</translation>
    </message>
    <message>
        <source>The key is no longer used</source>
        <translation>A chave não é mais usada</translation>
    </message>
    <message>
        <source>&amp;Reason:</source>
        <translation>&amp;Motivo:</translation>
    </message>
    <message>
        <source>&amp;Description (optional):</source>
        <translation>&amp;Descrição (opcional):</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>O arquivo é maior que %1 MiB.</translation>
    </message>
    <message>
        <source>The file is a link</source>
        <translation>O arquivo é um link</translation>
    </message>
</context>
<context>
    <name>SecretExportCommand</name>
    <message>
        <source>Export Private Key</source>
        <translation>Exportar chave privada</translation>
    </message>
    <message>
        <source>You are about to export your private key.
This is NOT your public key, so don&apos;t give it away.
Make sure you keep it safe.</source>
        <translation>Você está prestes a exportar sua chave privada.
Esta NÃO é a sua chave pública, então não a entregue a ninguém.
Guarde-a em um lugar seguro.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportando...</translation>
    </message>
    <message>
        <source>The private key could not be exported.
No file has been written.</source>
        <translation>Não foi possível exportar a chave privada.
Nenhum arquivo foi gravado.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Não foi possível gravar o arquivo %1:
%2.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Icon Size</source>
        <translation>Tamanho dos ícones</translation>
    </message>
    <message>
        <source>small</source>
        <translation>pequenos</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>médios</translation>
    </message>
    <message>
        <source>large</source>
        <translation>grandes</translation>
    </message>
    <message>
        <source>Icon Style</source>
        <translation>Estilo dos ícones</translation>
    </message>
    <message>
        <source>just text</source>
        <translation>somente texto</translation>
    </message>
    <message>
        <source>just icons</source>
        <translation>somente ícones</translation>
    </message>
    <message>
        <source>text and icons</source>
        <translation>texto e ícones</translation>
    </message>
    <message>
        <source>Window State</source>
        <translation>Estado da janela</translation>
    </message>
    <message>
        <source>Save window size and position on exit.</source>
        <translation>Salvar o tamanho e a posição da janela ao sair.</translation>
    </message>
    <message>
        <source>Save Checked Keys</source>
        <translation>Salvar chaves marcadas</translation>
    </message>
    <message>
        <source>Save the checked keys on exit and check them again at the next start.</source>
        <translation>Salvar as chaves marcadas ao sair e marcá-las novamente na próxima inicialização.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>A change of language takes effect at the next start of the program.</source>
        <translation>A mudança de idioma será aplicada após reiniciar o programa.</translation>
    </message>
    <message>
        <source>Try to split attachments from PGP/MIME encrypted messages.</source>
        <translation>Tentar separar os anexos de mensagens criptografadas com PGP/MIME.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Português (Brasil)</translation>
    </message>
    <message>
        <source>Signing</source>
        <translation>Assinatura</translation>
    </message>
    <message>
        <source>Sign with:</source>
        <translation>Assinar com:</translation>
    </message>
    <message>
        <source>Also encrypt to my own key, so that I can read my messages again.</source>
        <translation>Criptografar também para a minha própria chave, para que eu possa ler minhas mensagens depois.</translation>
    </message>
    <message>
        <source>PGP/MIME Messages</source>
        <translation>Mensagens PGP/MIME</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Never keep them</source>
        <translation>Nunca guardá-las</translation>
    </message>
    <message>
        <source>Forget passphrases after:</source>
        <translation>Esquecer frases secretas após:</translation>
    </message>
    <message>
        <source>Warn before encrypting to a key that is not certified.</source>
        <translation>Avisar antes de criptografar para uma chave não certificada.</translation>
    </message>
    <message>
        <source>Key Server</source>
        <translation>Servidor de chaves</translation>
    </message>
    <message>
        <source>Contacted only by the key server commands, never by itself.</source>
        <translation>Contatado somente pelos comandos do servidor de chaves, nunca por conta própria.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no key server address. Enter one such as hkps://keys.openpgp.org, or leave the field empty for that one.</source>
        <translation>&quot;%1&quot; não é um endereço de servidor de chaves. Digite um como hkps://keys.openpgp.org, ou deixe o campo vazio para usar esse.</translation>
    </message>
</context>
<context>
    <name>SignCommand</name>
    <message>
        <source>Signing...</source>
        <translation>Assinando...</translation>
    </message>
    <message>
        <source>Error signing</source>
        <translation>Erro ao assinar</translation>
    </message>
</context>
<context>
    <name>SignatureBar</name>
    <message>
        <source>a key without a user id</source>
        <translation>uma chave sem ID de usuário</translation>
    </message>
    <message>
        <source>at an unknown time</source>
        <translation>data desconhecida</translation>
    </message>
    <message>
        <source>Import Key From Clipboard</source>
        <translation>Importar chave da área de transferência</translation>
    </message>
    <message>
        <source>Import Key From File...</source>
        <translation>Importar chave de arquivo...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Hide the signature check</source>
        <translation>Ocultar a verificação de assinatura</translation>
    </message>
    <message>
        <source>Good signature from %1, key ID %2, signed %3</source>
        <translation>Assinatura válida de %1, ID da chave %2, feita em %3</translation>
    </message>
    <message>
        <source>Bad signature from %1, key ID %2: the text was changed after it was signed</source>
        <translation>Assinatura inválida de %1, ID da chave %2: o texto foi alterado depois de assinado</translation>
    </message>
    <message>
        <source>Bad signature from %1, key ID %2: the file was changed after it was signed</source>
        <translation>Assinatura inválida de %1, ID da chave %2: o arquivo foi alterado depois de assinado</translation>
    </message>
    <message>
        <source>Signed by a key that is not in the key database, key ID %1, signed %2: import the key to check the signature</source>
        <translation>Assinado por uma chave que não está no banco de dados de chaves, ID da chave %1, assinatura feita em %2: importe a chave para verificar a assinatura</translation>
    </message>
    <message>
        <source>Signature from %1, key ID %2, signed %3, by a key that has expired</source>
        <translation>Assinatura de %1, ID da chave %2, feita em %3, por uma chave que expirou</translation>
    </message>
    <message>
        <source>Signature from %1, key ID %2, signed %3, by a key that has been revoked</source>
        <translation>Assinatura de %1, ID da chave %2, feita em %3, por uma chave que foi revogada</translation>
    </message>
    <message>
        <source>Expired signature from %1, key ID %2, signed %3</source>
        <translation>Assinatura expirada de %1, ID da chave %2, feita em %3</translation>
    </message>
    <message>
        <source>The signature of key ID %1 could not be checked: %2</source>
        <translation>Não foi possível verificar a assinatura da chave de ID %1: %2</translation>
    </message>
    <message>
        <source>The message is not signed.</source>
        <translation>A mensagem não está assinada.</translation>
    </message>
    <message>
        <source>The file is not signed.</source>
        <translation>O arquivo não está assinado.</translation>
    </message>
    <message>
        <source>The signature of key ID %1 could not be checked: it was made with MD5, a broken hash algorithm whose signatures GnuPG rejects</source>
        <translation>Não foi possível verificar a assinatura do ID de chave %1: ela foi feita com MD5, um algoritmo de hash quebrado cujas assinaturas o GnuPG rejeita</translation>
    </message>
    <message>
        <source>The signature uses %1, a weak hash algorithm: a forger may have made a text with the same signature.</source>
        <translation>A assinatura usa %1, um algoritmo de hash fraco: um falsificador pode ter criado um texto com a mesma assinatura.</translation>
    </message>
    <message>
        <source>Good signature from %1, key ID %2, signed %3; the key is not certified: no user id of it is confirmed, and nothing says that it belongs to this person. Fingerprint: %4</source>
        <translation>Assinatura válida de %1, ID da chave %2, assinada %3; a chave não está certificada: nenhuma identificação de usuário dela está confirmada, e nada diz que ela pertence a esta pessoa. Impressão digital: %4</translation>
    </message>
    <message>
        <source>Certify...</source>
        <translation>Certificar...</translation>
    </message>
    <message>
        <source>Compare the key&apos;s fingerprint with its owner and certify the key</source>
        <translation>Comparar a impressão digital da chave com o proprietário e certificar a chave</translation>
    </message>
    <message>
        <source>Look Up on Key Server</source>
        <translation>Procurar no servidor de chaves</translation>
    </message>
</context>
<context>
    <name>SignerBox</name>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
</context>
<context>
    <name>SubkeyCommand</name>
    <message>
        <source>Add Subkey</source>
        <translation>Adicionar subchave</translation>
    </message>
    <message>
        <source>Change Subkey Expiry Date</source>
        <translation>Alterar a data de expiração da subchave</translation>
    </message>
    <message>
        <source>Adding the subkey...</source>
        <translation>Adicionando a subchave...</translation>
    </message>
    <message>
        <source>The subkey could not be added:</source>
        <translation>Não foi possível adicionar a subchave:</translation>
    </message>
    <message>
        <source>The subkey has been added.</source>
        <translation>A subchave foi adicionada.</translation>
    </message>
    <message>
        <source>No subkey is selected: select one in the list first.</source>
        <translation>Nenhuma subchave está selecionada: selecione uma na lista primeiro.</translation>
    </message>
    <message>
        <source>Changing the expiry date...</source>
        <translation>Alterando a data de expiração...</translation>
    </message>
    <message>
        <source>The expiry date could not be changed:</source>
        <translation>Não foi possível alterar a data de expiração:</translation>
    </message>
    <message>
        <source>The expiry date has been changed.</source>
        <translation>A data de expiração foi alterada.</translation>
    </message>
</context>
<context>
    <name>SubkeyDialog</name>
    <message>
        <source>Add Subkey</source>
        <translation>Adicionar subchave</translation>
    </message>
    <message>
        <source>Key: %1
Key ID: %2</source>
        <translation>Chave: %1
ID da chave: %2</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Criptografia</translation>
    </message>
    <message>
        <source>Signing</source>
        <translation>Assinatura</translation>
    </message>
    <message>
        <source>Curve 25519 (recommended)</source>
        <translation>Curve 25519 (recomendado)</translation>
    </message>
    <message>
        <source>RSA 3072</source>
        <translation>RSA 3072</translation>
    </message>
    <message>
        <source>Never Expire</source>
        <translation>Nunca expira</translation>
    </message>
    <message>
        <source>Used for:</source>
        <translation>Usada para:</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algoritmo:</translation>
    </message>
    <message>
        <source>Expiration Date:</source>
        <translation>Data de expiração:</translation>
    </message>
</context>
<context>
    <name>UncertifiedWarning</name>
    <message>
        <source>Keys Not Certified</source>
        <translation>Chaves não certificadas</translation>
    </message>
    <message>
        <source>These keys are not certified: nothing confirms that they belong to the people they name, and whoever made such a key can read the message.

%1</source>
        <translation>Estas chaves não estão certificadas: nada confirma que pertençam às pessoas que elas nomeiam, e quem criou uma chave assim pode ler a mensagem.

%1</translation>
    </message>
    <message>
        <source>Compare each key&apos;s fingerprint with its owner and certify it, or encrypt anyway if you are sure.</source>
        <translation>Compare a impressão digital de cada chave com o proprietário e certifique-a, ou criptografe mesmo assim se tiver certeza.</translation>
    </message>
    <message>
        <source>&amp;Certify...</source>
        <translation>&amp;Certificar...</translation>
    </message>
    <message>
        <source>&amp;Encrypt Anyway</source>
        <translation>Criptografar &amp;mesmo assim</translation>
    </message>
</context>
<context>
    <name>UserIdCommand</name>
    <message>
        <source>Add User ID</source>
        <translation>Adicionar ID de usuário</translation>
    </message>
    <message>
        <source>Revoke User ID</source>
        <translation>Revogar ID de usuário</translation>
    </message>
    <message>
        <source>Make Primary User ID</source>
        <translation>Tornar ID de usuário principal</translation>
    </message>
    <message>
        <source>No user id is selected: select one in the list first.</source>
        <translation>Nenhum ID de usuário está selecionado: selecione um na lista primeiro.</translation>
    </message>
    <message>
        <source>Revoke the user id &quot;%1&quot;?

A revoked user id stays part of the key, marked as no longer valid; this cannot be undone. Others learn of it when you export the key and send it to them.</source>
        <translation>Revogar o ID de usuário &quot;%1&quot;?

Um ID de usuário revogado continua fazendo parte da chave, marcado como não mais válido; isso não pode ser desfeito. Os outros ficam sabendo quando você exporta a chave e a envia a eles.</translation>
    </message>
    <message>
        <source>Adding the user id...</source>
        <translation>Adicionando o ID de usuário...</translation>
    </message>
    <message>
        <source>The user id could not be added:</source>
        <translation>Não foi possível adicionar o ID de usuário:</translation>
    </message>
    <message>
        <source>The user id has been added.</source>
        <translation>O ID de usuário foi adicionado.</translation>
    </message>
    <message>
        <source>Revoking the user id...</source>
        <translation>Revogando o ID de usuário...</translation>
    </message>
    <message>
        <source>The user id could not be revoked:</source>
        <translation>Não foi possível revogar o ID de usuário:</translation>
    </message>
    <message>
        <source>The user id has been revoked.</source>
        <translation>O ID de usuário foi revogado.</translation>
    </message>
    <message>
        <source>Changing the primary user id...</source>
        <translation>Alterando o ID de usuário principal...</translation>
    </message>
    <message>
        <source>The primary user id could not be changed:</source>
        <translation>Não foi possível alterar o ID de usuário principal:</translation>
    </message>
    <message>
        <source>The primary user id has been changed.</source>
        <translation>O ID de usuário principal foi alterado.</translation>
    </message>
</context>
<context>
    <name>UserIdDialog</name>
    <message>
        <source>Add User ID</source>
        <translation>Adicionar ID de usuário</translation>
    </message>
    <message>
        <source>Key: %1
Key ID: %2</source>
        <translation>Chave: %1
ID da chave: %2</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>E-Mail Address:</source>
        <translation>Endereço de e-mail:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentário:</translation>
    </message>
</context>
<context>
    <name>VerifyCommand</name>
    <message>
        <source>Verifying...</source>
        <translation>Verificando...</translation>
    </message>
    <message>
        <source>The text is encrypted: decrypt it to check its signatures.</source>
        <translation>O texto está criptografado: descriptografe-o para verificar as assinaturas.</translation>
    </message>
    <message>
        <source>There is no signed message in the text.</source>
        <translation>O texto não contém nenhuma mensagem assinada.</translation>
    </message>
    <message>
        <source>Error verifying</source>
        <translation>Erro ao verificar</translation>
    </message>
    <message>
        <source>Detached Signature</source>
        <translation>Assinatura destacada</translation>
    </message>
    <message>
        <source>The text is a detached signature: it can only be checked against the file it signs. Open File Encryption, choose Verify, and give the signature and the signed file.</source>
        <translation>O texto é uma assinatura destacada: ela só pode ser verificada junto com o arquivo que assina. Abra “Criptografia de arquivos”, escolha “Verificar” e informe a assinatura e o arquivo assinado.</translation>
    </message>
    <message>
        <source>Only the marked part of the text is signed: what stands before or after it is not covered by the signature.</source>
        <translation>Só a parte marcada do texto está assinada: o que está antes ou depois dela não é coberto pela assinatura.</translation>
    </message>
    <message>
        <source>These lines of the signed block are not covered by the signature, whatever they say: %1</source>
        <translation>Estas linhas do bloco assinado não são cobertas pela assinatura, digam o que disserem: %1</translation>
    </message>
    <message>
        <source>The text holds more than the signed part, and the signed part cannot be marked in it. What is signed begins:
%1 ...</source>
        <translation>O texto contém mais do que a parte assinada, e a parte assinada não pode ser marcada nele. O que está assinado começa assim:
%1 ...</translation>
    </message>
    <message>
        <source>The text holds more than the signed part, and the signed part cannot be marked in it. What is signed reads:
%1</source>
        <translation>O texto contém mais do que a parte assinada, e a parte assinada não pode ser marcada nele. O que está assinado diz:
%1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>sealpad cannot lock its folder %1: it may be read-only.</source>
        <translation>O sealpad não consegue bloquear sua pasta %1: talvez ela seja somente leitura.</translation>
    </message>
    <message>
        <source>sealpad is already running on the folder %1 (process %2 on %3). Use that window, or end it first.</source>
        <translation>O sealpad já está em execução na pasta %1 (processo %2 em %3). Use aquela janela, ou feche-a primeiro.</translation>
    </message>
    <message>
        <source>The folder %1 is in use by sealpad on the computer &quot;%2&quot; (process %3), as its lock file %4 says.</source>
        <translation>A pasta %1 está em uso pelo sealpad no computador &quot;%2&quot; (processo %3), segundo o arquivo de bloqueio %4.</translation>
    </message>
    <message>
        <source>If sealpad no longer runs there (the drive was taken away without quitting it), this computer can take the folder over. While both use it, keys and settings may be lost.

Take the folder over?</source>
        <translation>Se o sealpad não está mais em execução lá (a unidade foi retirada sem fechá-lo), este computador pode assumir a pasta. Enquanto os dois a usarem, chaves e configurações podem ser perdidas.

Assumir a pasta?</translation>
    </message>
</context>
</TS>
