<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBox</name>
    <message>
        <source>not found</source>
        <translation>no encontrada</translation>
    </message>
    <message>
        <source>GnuPG %1 from this folder, GPGME %2</source>
        <translation>GnuPG %1 de esta carpeta, GPGME %2</translation>
    </message>
    <message>
        <source>GnuPG %1 from %2, GPGME %3</source>
        <translation>GnuPG %1 de %2, GPGME %3</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Acerca de </translation>
    </message>
    <message>
        <source>&lt;center&gt;This application allows simple encryption and decryption of text messages or files.&lt;br&gt;It&apos;s licensed under the GNU General Public License version 2.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Developer:&lt;/b&gt;&lt;br&gt;The sealpad developers&lt;br&gt;&lt;br&gt;&lt;b&gt;Translation:&lt;/b&gt;&lt;br&gt;The sealpad translators (pt_br, fr, ru, es)&lt;br&gt;&lt;br&gt;If you have any questions or suggestions, write to sealpad@example.org.&lt;br&gt;Or join the chat at xmpp:sealpad@conference.example.org&lt;/center&gt;</source>
        <translation>&lt;center&gt;Esta aplicación permite cifrar y descifrar de forma sencilla mensajes de texto o archivos.&lt;br&gt;Se distribuye bajo la Licencia Pública General de GNU, versión 2.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Desarrolladores:&lt;/b&gt;&lt;br&gt;Los desarrolladores de sealpad&lt;br&gt;&lt;br&gt;&lt;b&gt;Traducción:&lt;/b&gt;&lt;br&gt;Los traductores de sealpad (pt_br, fr, ru, es)&lt;br&gt;&lt;br&gt;Si tiene preguntas o sugerencias, escriba a sealpad@example.org.&lt;br&gt;O únase al chat en xmpp:sealpad@conference.example.org&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>AttachmentTableModel</name>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Content Type</source>
        <translation>Tipo de contenido</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
</context>
<context>
    <name>Attachments</name>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Save this file</source>
        <translation>Guardar este archivo</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>No se puede escribir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Save All...</source>
        <translation>Guardar todos...</translation>
    </message>
    <message>
        <source>Save every file into a folder</source>
        <translation>Guardar todos los archivos en una carpeta</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Guardar todos los archivos</translation>
    </message>
    <message>
        <source>The file %1 exists already. Replace it?</source>
        <translation>El archivo %1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Open this file with the program the desktop chooses</source>
        <translation>Abrir este archivo con el programa que elija el escritorio</translation>
    </message>
    <message>
        <source>Open Attached File</source>
        <translation>Abrir archivo adjunto</translation>
    </message>
    <message>
        <source>%1 comes from a message. A file from a message can harm your computer, also when the message is signed by someone you know.

Open it with the program the desktop chooses?</source>
        <translation>%1 procede de un mensaje. Un archivo de un mensaje puede dañar su equipo, también cuando el mensaje está firmado por alguien que usted conoce.

¿Abrirlo con el programa que elija el escritorio?</translation>
    </message>
    <message>
        <source>No program was found that opens %1.</source>
        <translation>No se encontró ningún programa que abra %1.</translation>
    </message>
    <message>
        <source>%1 is a link to %2. Replace the link with the file? What it points to is left as it is.</source>
        <translation>%1 es un enlace a %2. ¿Reemplazar el enlace por el archivo? Aquello a lo que apunta queda como está.</translation>
    </message>
</context>
<context>
    <name>CertifyCommand</name>
    <message>
        <source>Certify Key</source>
        <translation>Certificar la clave</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>No hay ninguna clave seleccionada: seleccione primero una en la lista.</translation>
    </message>
    <message>
        <source>You have no key pair of your own that can certify: generate one first.</source>
        <translation>No tiene ningún par de claves propio que pueda certificar: genere uno primero.</translation>
    </message>
    <message>
        <source>%1 is a key pair of your own: it needs no certification. When its signatures show as not certified, set its owner trust to &quot;ultimate&quot; in its key details.</source>
        <translation>%1 es un par de claves propio: no necesita certificación. Si sus firmas aparecen como no certificadas, establezca su confianza en el propietario en «absoluta» en sus detalles.</translation>
    </message>
    <message>
        <source>%1 cannot be certified: %2</source>
        <translation>%1 no se puede certificar: %2</translation>
    </message>
    <message>
        <source>Certifying...</source>
        <translation>Certificando...</translation>
    </message>
    <message>
        <source>%1 could not be certified:
%2</source>
        <translation>No se pudo certificar %1:
%2</translation>
    </message>
    <message>
        <source>%1 is certified, but your own key %2 is not trusted fully, so its certifications make no key valid. Set the owner trust of your key to &quot;ultimate&quot; in its key details.</source>
        <translation>%1 está certificada, pero su propia clave %2 no tiene confianza total, así que sus certificaciones no validan ninguna clave. Establezca la confianza en el propietario de su clave en «absoluta» en sus detalles.</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) certified.</source>
        <translation>
            <numerusform>%n clave certificada.</numerusform>
            <numerusform>%n claves certificadas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CertifyDialog</name>
    <message>
        <source>Certify Key</source>
        <translation>Certificar la clave</translation>
    </message>
    <message>
        <source>Compare this fingerprint with the one the key&apos;s owner gives you in person, on the phone or on a card. Certify the key only when both are the same: the certification says that the key belongs to this person.</source>
        <translation>Compare esta huella digital con la que le dé el propietario de la clave en persona, por teléfono o en una tarjeta. Certifique la clave solo si ambas coinciden: la certificación dice que la clave pertenece a esa persona.</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Huella digital</translation>
    </message>
    <message>
        <source>User IDs to certify</source>
        <translation>ID de usuario que certificar</translation>
    </message>
    <message>
        <source>&amp;Local: for me only, never exported with the key</source>
        <translation>&amp;Local: solo para mí, nunca se exporta con la clave</translation>
    </message>
    <message>
        <source>E&amp;xportable: goes along when the key is exported or published</source>
        <translation>E&amp;xportable: acompaña a la clave cuando se exporta o se publica</translation>
    </message>
    <message>
        <source>Ex&amp;pires on:</source>
        <translation>Ca&amp;duca el:</translation>
    </message>
    <message>
        <source>Certification</source>
        <translation>Certificación</translation>
    </message>
    <message>
        <source>Certify &amp;with:</source>
        <translation>Certificar co&amp;n:</translation>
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
        <translation>GnuPG dejó de responder y se finalizó.</translation>
    </message>
    <message>
        <source>The key database is locked by process %1 on the computer &quot;%2&quot;. If no program on that computer uses this folder any more, delete the file %3.</source>
        <translation>La base de datos de claves está bloqueada por el proceso %1 en el equipo «%2». Si ya ningún programa de ese equipo usa esta carpeta, elimine el archivo %3.</translation>
    </message>
    <message>
        <source>The key database %1 cannot be read (%2). Restore it from a backup, or move it away to start with an empty one.</source>
        <translation>No se puede leer la base de datos de claves %1 (%2). Restáurela desde una copia de seguridad o muévala a otro lugar para empezar con una vacía.</translation>
    </message>
    <message>
        <source>GnuPG asked a question the program does not know: the key has not been revoked.</source>
        <translation>GnuPG hizo una pregunta que el programa no conoce: la clave no se ha revocado.</translation>
    </message>
    <message>
        <source>The last valid user id of a key cannot be revoked.</source>
        <translation>No se puede revocar el último ID de usuario válido de una clave.</translation>
    </message>
    <message>
        <source>The secret key is on a smartcard: its PIN is changed with the card&apos;s own tools.</source>
        <translation>La clave secreta está en una tarjeta inteligente: su PIN se cambia con las herramientas de la tarjeta.</translation>
    </message>
    <message>
        <source>GnuPG asked for a password more often than a change needs, so the change was stopped. Parts of the key may still have the old password: try the new one and the old one.</source>
        <translation>GnuPG pidió una contraseña más veces de las que necesita un cambio, así que el cambio se detuvo. Partes de la clave pueden tener todavía la contraseña antigua: pruebe la nueva y la antigua.</translation>
    </message>
    <message>
        <source>The key database %1 is a file, not a folder. Move the file away; an empty key database is then made in its place.</source>
        <translation>La base de claves %1 es un archivo, no una carpeta. Mueva el archivo a otro sitio; entonces se crea en su lugar una base de claves vacía.</translation>
    </message>
    <message>
        <source>The key database %1 is read-only: GnuPG can neither change it nor use its secret keys. Copy the folder to a drive that can be written, or make it writable.</source>
        <translation>La base de claves %1 es de solo lectura: GnuPG no puede modificarla ni usar sus claves secretas. Copie la carpeta a una unidad en la que se pueda escribir, o haga que se pueda escribir en ella.</translation>
    </message>
    <message>
        <source>Waiting for the key database: process %1 (%2) on this computer holds its lock %3. Cancel stops waiting.</source>
        <translation>Esperando a la base de claves: el proceso %1 (%2) de este ordenador tiene su bloqueo %3. Cancelar deja de esperar.</translation>
    </message>
    <message>
        <source>The key server %1 cannot be reached: nothing answers at its address, the network is down, or no secure connection could be made with it.</source>
        <translation>No se puede contactar con el servidor de claves %1: nada responde en su dirección, la red no está disponible o no se pudo establecer una conexión segura con él.</translation>
    </message>
    <message>
        <source>The key server %1 cannot be reached: nothing answers at its address, or the network is down.</source>
        <translation>No se puede contactar con el servidor de claves %1: nada responde en su dirección o la red no está disponible.</translation>
    </message>
    <message>
        <source>The name of the key server %1 cannot be resolved: check its address in the settings, and the network connection.</source>
        <translation>No se puede resolver el nombre del servidor de claves %1: compruebe su dirección en la configuración y la conexión de red.</translation>
    </message>
    <message>
        <source>The key server %1 did not answer in time, or its answer did not end: the operation was stopped, and nothing was changed.</source>
        <translation>El servidor de claves %1 no respondió a tiempo o su respuesta no terminaba: la operación se detuvo y no se cambió nada.</translation>
    </message>
    <message>
        <source>The key server %1 sent an answer that holds no usable key data.</source>
        <translation>El servidor de claves %1 envió una respuesta sin datos de clave utilizables.</translation>
    </message>
    <message>
        <source>The key server %1 has no such key.</source>
        <translation>El servidor de claves %1 no tiene esa clave.</translation>
    </message>
    <message>
        <source>The key server %1 could not be used: %2</source>
        <translation>No se pudo usar el servidor de claves %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no key server address: set one such as hkps://keys.openpgp.org in the settings.</source>
        <translation>«%1» no es una dirección de servidor de claves: indique una como hkps://keys.openpgp.org en la configuración.</translation>
    </message>
    <message>
        <source>The key server cannot be set in %1: %2</source>
        <translation>No se puede establecer el servidor de claves en %1: %2</translation>
    </message>
    <message>
        <source>The key server %1 knows no key for &quot;%2&quot;.</source>
        <translation>El servidor de claves %1 no conoce ninguna clave para «%2».</translation>
    </message>
</context>
<context>
    <name>Core::SelfCheck</name>
    <message>
        <source>unknown</source>
        <translation>desconocida</translation>
    </message>
    <message>
        <source>%1: ok</source>
        <translation>%1: correcto</translation>
    </message>
    <message>
        <source>%1: FAILED (%2)</source>
        <translation>%1: FALLÓ (%2)</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>sin motivo indicado</translation>
    </message>
    <message>
        <source>All checks passed.</source>
        <translation>Todas las comprobaciones han pasado.</translation>
    </message>
    <message>
        <source>The check failed at: %1</source>
        <translation>La comprobación falló en: %1</translation>
    </message>
    <message>
        <source>Start GnuPG</source>
        <translation>Iniciar GnuPG</translation>
    </message>
    <message>
        <source>GnuPG %1: %2 (%3)</source>
        <translation>GnuPG %1: %2 (%3)</translation>
    </message>
    <message>
        <source>from this folder</source>
        <translation>de esta carpeta</translation>
    </message>
    <message>
        <source>not from this folder</source>
        <translation>no de esta carpeta</translation>
    </message>
    <message>
        <source>Use the folder&apos;s GnuPG</source>
        <translation>Usar el GnuPG de la carpeta</translation>
    </message>
    <message>
        <source>the folder carries GnuPG, but another one is in use</source>
        <translation>la carpeta contiene GnuPG, pero se está usando otro</translation>
    </message>
    <message>
        <source>Generate a Curve 25519 key</source>
        <translation>Generar una clave Curve 25519</translation>
    </message>
    <message>
        <source>the new key cannot be found or cannot encrypt</source>
        <translation>la clave nueva no se encuentra o no puede cifrar</translation>
    </message>
    <message>
        <source>GnuPG&apos;s agent: %1</source>
        <translation>Agente de GnuPG: %1</translation>
    </message>
    <message>
        <source>Use the folder&apos;s agent</source>
        <translation>Usar el agente de la carpeta</translation>
    </message>
    <message>
        <source>the agent is not the folder&apos;s</source>
        <translation>el agente no es el de la carpeta</translation>
    </message>
    <message>
        <source>Encrypt and decrypt a text</source>
        <translation>Cifrar y descifrar un texto</translation>
    </message>
    <message>
        <source>the decrypted text differs</source>
        <translation>el texto descifrado es distinto</translation>
    </message>
    <message>
        <source>Sign and verify the text</source>
        <translation>Firmar y verificar el texto</translation>
    </message>
    <message>
        <source>the signature was not found good</source>
        <translation>la firma no se reconoció como válida</translation>
    </message>
    <message>
        <source>the signed text differs</source>
        <translation>el texto firmado es distinto</translation>
    </message>
    <message>
        <source>Stop the agent</source>
        <translation>Detener el agente</translation>
    </message>
    <message>
        <source>gpgconf does not name the agent&apos;s socket</source>
        <translation>gpgconf no indica el socket del agente</translation>
    </message>
    <message>
        <source>its socket %1 is still there</source>
        <translation>su socket %1 sigue ahí</translation>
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
        <translation>Crear una base de claves temporal</translation>
    </message>
    <message>
        <source>Temporary key database: %1</source>
        <translation>Base de claves temporal: %1</translation>
    </message>
    <message>
        <source>Remove the temporary key database</source>
        <translation>Eliminar la base de claves temporal</translation>
    </message>
    <message>
        <source>%1 is still there</source>
        <translation>%1 sigue ahí</translation>
    </message>
</context>
<context>
    <name>Core::SignJob</name>
    <message>
        <source>The text holds a zero byte (U+0000), which a clear-signed text cannot carry: remove it, or sign the text as a file in the file dialog.</source>
        <translation>El texto contiene un byte cero (U+0000), que un texto firmado en claro no puede llevar: quítelo, o firme el texto como archivo en el diálogo de archivos.</translation>
    </message>
    <message>
        <source>GnuPG did not give back a whole clear-signed text.</source>
        <translation>GnuPG no devolvió un texto firmado en claro completo.</translation>
    </message>
</context>
<context>
    <name>CryptoReport</name>
    <message>
        <source>not found</source>
        <translation>no encontrada</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>caducada</translation>
    </message>
    <message>
        <source>revoked</source>
        <translation>revocada</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desactivada</translation>
    </message>
    <message>
        <source>no encryption subkey</source>
        <translation>sin subclave de cifrado</translation>
    </message>
    <message>
        <source>its encryption subkeys are expired or revoked</source>
        <translation>sus subclaves de cifrado han caducado o están revocadas</translation>
    </message>
    <message>
        <source>Error encrypting</source>
        <translation>Error al cifrar</translation>
    </message>
    <message>
        <source>Error decrypting</source>
        <translation>Error al descifrar</translation>
    </message>
    <message>
        <source>A key that is not in the key database: %1</source>
        <translation>Una clave que no está en la base de datos de claves: %1</translation>
    </message>
    <message>
        <source>%1, key ID %2: %3</source>
        <translation>%1, ID de clave %2: %3</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt;, key ID %3: %4</source>
        <translation>%1 &lt;%2&gt;, ID de clave %3: %4</translation>
    </message>
    <message>
        <source>Nothing has been encrypted: these keys cannot be used.</source>
        <translation>No se ha cifrado nada: estas claves no se pueden usar.</translation>
    </message>
    <message>
        <source>a hidden recipient</source>
        <translation>un destinatario oculto</translation>
    </message>
    <message>
        <source>There is no secret key for this message. It is encrypted for:</source>
        <translation>No hay ninguna clave privada para este mensaje. Está cifrado para:</translation>
    </message>
    <message>
        <source>The text is signed, not encrypted: there is nothing to decrypt.</source>
        <translation>El texto está firmado, no cifrado: no hay nada que descifrar.</translation>
    </message>
    <message>
        <source>The file is signed, not encrypted: there is nothing to decrypt.</source>
        <translation>El archivo está firmado, no cifrado: no hay nada que descifrar.</translation>
    </message>
    <message>
        <source>There is no encrypted message in the text.</source>
        <translation>El texto no contiene ningún mensaje cifrado.</translation>
    </message>
    <message>
        <source>There is no encrypted message in the file.</source>
        <translation>El archivo no contiene ningún mensaje cifrado.</translation>
    </message>
    <message>
        <source>No Signing Key</source>
        <translation>Ninguna clave de firma</translation>
    </message>
    <message>
        <source>No key to sign with is chosen. Choose one of your keys under &quot;Sign with&quot; in the main window or in the settings.</source>
        <translation>No se ha elegido ninguna clave para firmar. Elija una de sus claves en «Firmar con» de la ventana principal o en la configuración.</translation>
    </message>
</context>
<context>
    <name>DecryptCommand</name>
    <message>
        <source>Decrypting...</source>
        <translation>Descifrando...</translation>
    </message>
    <message>
        <source>Unsupported algorithm</source>
        <translation>Algoritmo no admitido</translation>
    </message>
    <message>
        <source>Message decrypted (%1)</source>
        <translation>Mensaje descifrado (%1)</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Verificando...</translation>
    </message>
    <message numerus="yes">
        <source>%n more signed part(s) of the message were not checked.</source>
        <translation>
            <numerusform>No se comprobó %n parte firmada más del mensaje.</numerusform>
            <numerusform>No se comprobaron %n partes firmadas más del mensaje.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeleteCommand</name>
    <message>
        <source>Delete Keys</source>
        <translation>Eliminar claves</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>No hay ninguna clave seleccionada: seleccione primero una en la lista.</translation>
    </message>
    <message>
        <source>The ticked keys are not the selected ones. Which keys do you want to delete?</source>
        <translation>Las claves marcadas no son las seleccionadas. ¿Qué claves desea eliminar?</translation>
    </message>
    <message>
        <source>&amp;Ticked Keys</source>
        <translation>Claves &amp;marcadas</translation>
    </message>
    <message>
        <source>&amp;Selected Keys</source>
        <translation>Claves &amp;seleccionadas</translation>
    </message>
    <message>
        <source>No key is ticked: deleting the selected keys.</source>
        <translation>No hay ninguna clave marcada: se eliminan las claves seleccionadas.</translation>
    </message>
    <message>
        <source>No key is ticked: tick the boxes of the keys to delete.</source>
        <translation>No hay ninguna clave marcada: marque las casillas de las claves que desea eliminar.</translation>
    </message>
    <message>
        <source>, with its secret key</source>
        <translation>, con su clave privada</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete these %1 keys? Each of them is listed below.</source>
        <translation>¿Seguro que desea eliminar estas %1 claves? Cada una de ellas figura abajo.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete these keys?

%1</source>
        <translation>¿Está seguro de que desea eliminar estas claves?

%1</translation>
    </message>
    <message>
        <source>Secret keys are deleted too and cannot be recovered without a backup.</source>
        <translation>También se eliminan claves privadas, que no se pueden recuperar sin una copia de seguridad.</translation>
    </message>
    <message>
        <source>The action cannot be undone.</source>
        <translation>Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Eliminando...</translation>
    </message>
</context>
<context>
    <name>EditorSession</name>
    <message>
        <source>The message names a character set that is not known here (%1); its text is shown as UTF-8.</source>
        <translation>El mensaje indica un juego de caracteres desconocido aquí (%1); su texto se muestra como UTF-8.</translation>
    </message>
    <message>
        <source>The decrypted text is a MIME message: Split shows its text, and its files in the attachment list.</source>
        <translation>El texto descifrado es un mensaje MIME: Separar muestra su texto, y sus archivos en la lista de adjuntos.</translation>
    </message>
    <message>
        <source>Nothing could be split off the message.</source>
        <translation>No se pudo separar nada del mensaje.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>No se puede escribir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Printing failed</source>
        <translation>Error al imprimir</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>No se puede leer el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Archivo cargado</translation>
    </message>
    <message>
        <source>File loaded (%1)</source>
        <translation>Archivo cargado (%1)</translation>
    </message>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 con BOM</translation>
    </message>
    <message>
        <source>Replace Encrypted File</source>
        <translation>Reemplazar el archivo cifrado</translation>
    </message>
    <message>
        <source>This file holds an encrypted message. Replace it with the decrypted text?</source>
        <translation>Este archivo contiene un mensaje cifrado. ¿Reemplazarlo por el texto descifrado?</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>The text holds characters that %1 cannot store.
Save the file as UTF-8 instead?</source>
        <translation>El texto contiene caracteres que %1 no puede almacenar.
¿Guardar el archivo como UTF-8 en su lugar?</translation>
    </message>
    <message>
        <source>Saved &apos;%1&apos;</source>
        <translation>Se guardó «%1»</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>El documento ha sido modificado.
¿Desea guardar los cambios?</translation>
    </message>
    <message numerus="yes">
        <source>%n text part(s) of the message hold zero bytes, which the editor cannot show: they are in the attachment list.</source>
        <translation>
            <numerusform>%n parte de texto del mensaje contiene bytes nulos, que el editor no puede mostrar: está en la lista de adjuntos.</numerusform>
            <numerusform>%n partes de texto del mensaje contienen bytes nulos, que el editor no puede mostrar: están en la lista de adjuntos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Subject: %1</source>
        <translation>Asunto: %1</translation>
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
        <translation>CC: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Lines longer than %1 characters are shown cut into several lines, and the text cannot be edited; Save and the commands take the lines as they are.</source>
        <translation>Las líneas de más de %1 caracteres se muestran cortadas en varias líneas, y el texto no se puede editar; Guardar y los comandos toman las líneas tal como son.</translation>
    </message>
    <message>
        <source>The long text went in as a new version of the document: Undo brings back the text before it.</source>
        <translation>El texto largo entró como una nueva versión del documento: Deshacer recupera el texto anterior.</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Abriendo %1...</translation>
    </message>
    <message>
        <source>Open cancelled: the text is as it was.</source>
        <translation>Apertura cancelada: el texto sigue como estaba.</translation>
    </message>
    <message>
        <source>%1, lines ending in CR</source>
        <translation>%1, finales de línea CR</translation>
    </message>
</context>
<context>
    <name>EncryptCommand</name>
    <message>
        <source>Encrypt</source>
        <translation>Cifrar</translation>
    </message>
    <message>
        <source>No recipient is ticked: tick the boxes of the recipients&apos; keys in the key list.</source>
        <translation>No hay ningún destinatario marcado: marque en la lista las casillas de las claves de los destinatarios.</translation>
    </message>
    <message>
        <source>No key is ticked: encrypting for the selected keys.</source>
        <translation>No hay ninguna clave marcada: se cifra para las claves seleccionadas.</translation>
    </message>
    <message>
        <source>Encrypting and signing...</source>
        <translation>Cifrando y firmando...</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Cifrando...</translation>
    </message>
</context>
<context>
    <name>ExpiryCommand</name>
    <message>
        <source>Change Expiry Date</source>
        <translation>Cambiar la fecha de caducidad</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>No hay ninguna clave seleccionada: seleccione primero una en la lista.</translation>
    </message>
    <message>
        <source>Only the expiry date of an own key pair can be changed.</source>
        <translation>Solo se puede cambiar la fecha de caducidad de un par de claves propio.</translation>
    </message>
    <message>
        <source>Changing the expiry date...</source>
        <translation>Cambiando la fecha de caducidad...</translation>
    </message>
    <message>
        <source>The expiry date could not be changed:
%1</source>
        <translation>No se pudo cambiar la fecha de caducidad:
%1</translation>
    </message>
    <message>
        <source>The expiry date has been changed.</source>
        <translation>Se ha cambiado la fecha de caducidad.</translation>
    </message>
</context>
<context>
    <name>ExpiryDialog</name>
    <message>
        <source>Change Expiry Date</source>
        <translation>Cambiar la fecha de caducidad</translation>
    </message>
    <message>
        <source>Key: %1
Key ID: %2</source>
        <translation>Clave: %1
ID de clave: %2</translation>
    </message>
    <message>
        <source>Never Expire</source>
        <translation>No caduca nunca</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Export Keys Error</source>
        <translation>Error al exportar las claves</translation>
    </message>
    <message>
        <source>No Keys Selected</source>
        <translation>Ninguna clave seleccionada</translation>
    </message>
    <message>
        <source>Export Keys</source>
        <translation>Exportar claves</translation>
    </message>
    <message>
        <source>No key is ticked: tick the boxes of the keys to export.</source>
        <translation>No hay ninguna clave marcada: marque las casillas de las claves que desea exportar.</translation>
    </message>
    <message>
        <source>No key is ticked: exporting the selected keys.</source>
        <translation>No hay ninguna clave marcada: se exportan las claves seleccionadas.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportando...</translation>
    </message>
    <message>
        <source>The keys could not be exported:
%1</source>
        <translation>No se pudieron exportar las claves:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) appended to the text</source>
        <translation>
            <numerusform>%n clave añadida al texto</numerusform>
            <numerusform>%n claves añadidas al texto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) exported to the clipboard</source>
        <translation>
            <numerusform>%n clave exportada al portapapeles</numerusform>
            <numerusform>%n claves exportadas al portapapeles</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Key To File</source>
        <translation>Exportar clave a un archivo</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>No se puede escribir el archivo %1:
%2.</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) exported to %1</source>
        <translation>
            <numerusform>%n clave exportada a %1</numerusform>
            <numerusform>%n claves exportadas a %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileCommand</name>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifrar</translation>
    </message>
    <message>
        <source>No recipient is ticked: tick the boxes of the recipients&apos; keys.</source>
        <translation>No hay ningún destinatario marcado: marque las casillas de las claves de los destinatarios.</translation>
    </message>
    <message>
        <source>Encrypt / Decrypt File</source>
        <translation>Cifrar / descifrar archivo</translation>
    </message>
    <message>
        <source>There is no output file: enter the file to write to under Output.</source>
        <translation>No hay archivo de salida: indique en Salida el archivo que se debe escribir.</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>No such folder</source>
        <translation>La carpeta no existe</translation>
    </message>
    <message>
        <source>The folder is read-only</source>
        <translation>La carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>No se puede escribir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>The file %1 exists. Replace it?</source>
        <translation>El archivo %1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Encrypting and signing...</source>
        <translation>Cifrando y firmando...</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Cifrando...</translation>
    </message>
    <message>
        <source>Unsupported algorithm</source>
        <translation>Algoritmo no admitido</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Descifrando...</translation>
    </message>
    <message>
        <source>Error signing</source>
        <translation>Error al firmar</translation>
    </message>
    <message>
        <source>Signing...</source>
        <translation>Firmando...</translation>
    </message>
    <message>
        <source>Error verifying</source>
        <translation>Error al verificar</translation>
    </message>
    <message>
        <source>There is no signature in the file.</source>
        <translation>El archivo no contiene ninguna firma.</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Verificando...</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Se guardó %1</translation>
    </message>
    <message>
        <source>couldn&apos;t open file: </source>
        <translation>no se pudo abrir el archivo: </translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>No se puede leer el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Decrypted into %1</source>
        <translation>Descifrado en %1</translation>
    </message>
    <message>
        <source>The file holds more than the signed part: what stands before or after it is not covered by the signature.</source>
        <translation>El archivo contiene más que la parte firmada: lo que hay antes o después no está cubierto por la firma.</translation>
    </message>
    <message>
        <source>These lines of the signed block are not covered by the signature, whatever they say: %1</source>
        <translation>Estas líneas del bloque firmado no están cubiertas por la firma, digan lo que digan: %1</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Import Key</source>
        <translation>Importar clave</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>No se puede leer el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>No se puede leer el archivo %1.</translation>
    </message>
    <message>
        <source>The dropped files hold more than %1 MiB together, the most one import takes. These files were not imported; drop them again in smaller groups:
%2</source>
        <translation>Los archivos soltados suman más de %1 MiB, lo máximo que admite una importación. Estos archivos no se importaron; suéltelos de nuevo en grupos más pequeños:
%2</translation>
    </message>
</context>
<context>
    <name>FileEncryptionDialog</name>
    <message>
        <source>Encrypt / Decrypt File</source>
        <translation>Cifrar / descifrar archivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;Descifrar</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>C&amp;ifrar</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Output saved to %1</source>
        <translation>Salida guardada en %1</translation>
    </message>
    <message>
        <source>&amp;Sign</source>
        <translation>&amp;Firmar</translation>
    </message>
    <message>
        <source>Verif&amp;y</source>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <source>Sign with my key as well</source>
        <translation>Firmar también con mi clave</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Signed file</source>
        <translation>Archivo firmado</translation>
    </message>
    <message>
        <source>&amp;Binary output instead of armoured text</source>
        <translation>Salida &amp;binaria en lugar de texto ASCII</translation>
    </message>
    <message>
        <source>Encrypt with a &amp;passphrase instead of keys</source>
        <translation>Cifrar con una &amp;contraseña en lugar de claves</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Find the previous place (Shift+F3)</source>
        <translation>Buscar la aparición anterior (Mayús+F3)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Find the next place (F3)</source>
        <translation>Buscar la aparición siguiente (F3)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>Cerrar la barra de búsqueda (Esc)</translation>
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
        <translation>Abrir un archivo existente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save the current file</source>
        <translation>Guardar el archivo actual</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>Save the current file as...</source>
        <translation>Guardar el archivo actual como...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Imprimir el documento</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quit Program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo Last Edit Action</source>
        <translation>Deshacer la última edición</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Paste Text From Clipboard</source>
        <translation>Pegar texto del portapapeles</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Cut the current selection&apos;s contents to the clipboard</source>
        <translation>Cortar la selección actual al portapapeles</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the current selection&apos;s contents to the clipboard</source>
        <translation>Copiar la selección actual al portapapeles</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>Select the whole text</source>
        <translation>Seleccionar todo el texto</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>Con&amp;figuración</translation>
    </message>
    <message>
        <source>Open settings dialog</source>
        <translation>Abrir el diálogo de configuración</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Cifrar</translation>
    </message>
    <message>
        <source>Encrypt Message</source>
        <translation>Cifrar el mensaje</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;Descifrar</translation>
    </message>
    <message>
        <source>Decrypt Message</source>
        <translation>Descifrar el mensaje</translation>
    </message>
    <message>
        <source>&amp;File Encryption</source>
        <translation>Cifrado de &amp;archivos</translation>
    </message>
    <message>
        <source>Encrypt/Decrypt File</source>
        <translation>Cifrar o descifrar un archivo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>A&amp;rchivo</translation>
    </message>
    <message>
        <source>Import New Key From File</source>
        <translation>Importar una clave nueva desde un archivo</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>Import New Key From Editor</source>
        <translation>Importar una clave nueva desde el editor</translation>
    </message>
    <message>
        <source>&amp;Clipboard</source>
        <translation>&amp;Portapapeles</translation>
    </message>
    <message>
        <source>Import New Key From Clipboard</source>
        <translation>Importar una clave nueva desde el portapapeles</translation>
    </message>
    <message>
        <source>Key Management</source>
        <translation>Gestión de claves</translation>
    </message>
    <message>
        <source>Open Key Management</source>
        <translation>Abrir la gestión de claves</translation>
    </message>
    <message>
        <source>Import Key</source>
        <translation>Importar clave</translation>
    </message>
    <message>
        <source>Open Import New Key Dialog</source>
        <translation>Abrir el diálogo para importar claves nuevas</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Mostrar información sobre la aplicación</translation>
    </message>
    <message>
        <source>Append Selected Key(s) To Text</source>
        <translation>Añadir las claves seleccionadas al texto</translation>
    </message>
    <message>
        <source>Append The Selected Keys To Text in Editor</source>
        <translation>Añadir las claves seleccionadas al texto del editor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Crypt</source>
        <translation>&amp;Cifrado</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>C&amp;laves</translation>
    </message>
    <message>
        <source>&amp;Import Key From...</source>
        <translation>&amp;Importar clave desde...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Crypt</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Claves</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Encrypt for:</source>
        <translation>Cifrar para:</translation>
    </message>
    <message>
        <source>Attached files:</source>
        <translation>Archivos adjuntos:</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Key Database</source>
        <translation>Base de datos de claves</translation>
    </message>
    <message>
        <source>The keys cannot be listed:
%1</source>
        <translation>No se pueden listar las claves:
%1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Redo the Last Undone Edit</source>
        <translation>Rehacer la última edición deshecha</translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>Find a Text in the Editor</source>
        <translation>Buscar un texto en el editor</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Buscar siguie&amp;nte</translation>
    </message>
    <message>
        <source>Find the Next Place of the Text</source>
        <translation>Buscar la siguiente aparición del texto</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Buscar &amp;anterior</translation>
    </message>
    <message>
        <source>Find the Previous Place of the Text</source>
        <translation>Buscar la aparición anterior del texto</translation>
    </message>
    <message>
        <source>&amp;Sign</source>
        <translation>&amp;Firmar</translation>
    </message>
    <message>
        <source>Sign the text with your key; it stays readable</source>
        <translation>Firmar el texto con su clave; sigue siendo legible</translation>
    </message>
    <message>
        <source>Encrypt and Si&amp;gn</source>
        <translation>Cifrar y fir&amp;mar</translation>
    </message>
    <message>
        <source>Encrypt the text for the ticked keys and sign it</source>
        <translation>Cifrar el texto para las claves marcadas y firmarlo</translation>
    </message>
    <message>
        <source>Verif&amp;y</source>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <source>Check the signatures of a signed text</source>
        <translation>Comprobar las firmas de un texto firmado</translation>
    </message>
    <message>
        <source>&amp;Generate Key Pair...</source>
        <translation>&amp;Generar par de claves...</translation>
    </message>
    <message>
        <source>Generate a New Key Pair of Your Own</source>
        <translation>Generar un nuevo par de claves propio</translation>
    </message>
    <message>
        <source>Sign with:</source>
        <translation>Firmar con:</translation>
    </message>
    <message>
        <source>Message Too Large</source>
        <translation>Mensaje demasiado grande</translation>
    </message>
    <message>
        <source>The decrypted message is larger than %1 MiB, the most the editor takes. The editor keeps its text.

Decrypt the message into a file instead?</source>
        <translation>El mensaje descifrado ocupa más de %1 MiB, el máximo que admite el editor. El editor conserva su texto.

¿Descifrar el mensaje en un archivo en su lugar?</translation>
    </message>
    <message>
        <source>Binary Data</source>
        <translation>Datos binarios</translation>
    </message>
    <message>
        <source>The decrypted message holds binary data, which the editor cannot show. The editor keeps its text.

Save the data to a file?</source>
        <translation>El mensaje descifrado contiene datos binarios, que el editor no puede mostrar. El editor conserva su texto.

¿Guardar los datos en un archivo?</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guía del usuario</translation>
    </message>
    <message>
        <source>Show the user guide</source>
        <translation>Mostrar la guía del usuario</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Separar</translation>
    </message>
    <message>
        <source>Mail Too Large</source>
        <translation>Correo demasiado grande</translation>
    </message>
    <message>
        <source>The decrypted mail is larger than %1 MiB, the most that is split into its text and files here. The editor keeps its text.

Save the decrypted mail to a file? A mail program can open it.</source>
        <translation>El correo descifrado supera los %1 MiB, lo máximo que aquí se separa en texto y archivos. El editor conserva su texto.

¿Guardar el correo descifrado en un archivo? Un programa de correo puede abrirlo.</translation>
    </message>
    <message>
        <source>Encrypt with &amp;Passphrase...</source>
        <translation>Cifrar con c&amp;ontraseña...</translation>
    </message>
    <message>
        <source>Encrypt the text with a passphrase alone, for no key: whoever knows it can read it</source>
        <translation>Cifrar el texto solo con una contraseña, para ninguna clave: quien la conozca puede leerlo</translation>
    </message>
    <message>
        <source>The key list stays empty until the keys are listed.</source>
        <translation>La lista de claves queda vacía hasta que se listen las claves.</translation>
    </message>
    <message>
        <source>Fo&amp;rget Passphrases</source>
        <translation>O&amp;lvidar frases de contraseña</translation>
    </message>
    <message>
        <source>Have GnuPG forget every passphrase it keeps for a while</source>
        <translation>Hacer que GnuPG olvide todas las frases de contraseña que guarda por un tiempo</translation>
    </message>
    <message>
        <source>GnuPG keeps no passphrase now.</source>
        <translation>GnuPG ya no guarda ninguna frase de contraseña.</translation>
    </message>
    <message>
        <source>&amp;Look Up on Key Server...</source>
        <translation>&amp;Buscar en el servidor de claves...</translation>
    </message>
    <message>
        <source>Find keys on the key server and import them</source>
        <translation>Buscar claves en el servidor de claves e importarlas</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>User Guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>Go back (%1)</source>
        <translation>Ir atrás (%1)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>Go forward (%1)</source>
        <translation>Ir adelante (%1)</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Inicio</translation>
    </message>
    <message>
        <source>Go to the start of the guide (%1)</source>
        <translation>Ir al inicio de la guía (%1)</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>Find a text in the guide (%1)</source>
        <translation>Buscar un texto en la guía (%1)</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>The user guide %1 is missing.</source>
        <translation>Falta la guía del usuario %1.</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Abrir enlace</translation>
    </message>
    <message>
        <source>This link leads out of the guide, to:

%1

Open it with the desktop&apos;s program for it?</source>
        <translation>Este enlace sale de la guía y lleva a:

%1

¿Abrirlo con el programa que el escritorio usa para ello?</translation>
    </message>
    <message>
        <source>No program to show %1 was found</source>
        <translation>No se encontró ningún programa para mostrar %1</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Import Key</source>
        <translation>Importar clave</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>No se puede leer el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importando...</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) imported or changed</source>
        <translation>
            <numerusform>%n clave importada o modificada</numerusform>
            <numerusform>%n claves importadas o modificadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Own Key</source>
        <translation>Clave propia</translation>
    </message>
    <message>
        <source>The key pair %1 has been imported with its secret key.

This is your own key: trust it fully?</source>
        <translation>El par de claves %1 se ha importado con su clave secreta.

Es su propia clave: ¿confiar plenamente en ella?</translation>
    </message>
    <message>
        <source>Only a fully trusted own key makes your signatures show as certified and the keys you certify valid. Say No for a key pair that is not yours.</source>
        <translation>Solo una clave propia de confianza total hace que sus firmas aparezcan como certificadas y que las claves que certifique sean válidas. Responda No si el par de claves no es suyo.</translation>
    </message>
    <message>
        <source>Setting the owner trust...</source>
        <translation>Estableciendo la confianza...</translation>
    </message>
    <message>
        <source>%1 could not be trusted fully:
%2</source>
        <translation>No se pudo dar confianza total a %1:
%2</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>Keys found: %1</source>
        <translation>Claves encontradas: %1</translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation>Importadas: %1</translation>
    </message>
    <message>
        <source>Unchanged: %1</source>
        <translation>Sin cambios: %1</translation>
    </message>
    <message>
        <source>Secret keys imported: %1</source>
        <translation>Claves privadas importadas: %1</translation>
    </message>
    <message>
        <source>New user ids: %1</source>
        <translation>Nuevos ID de usuario: %1</translation>
    </message>
    <message>
        <source>New subkeys: %1</source>
        <translation>Nuevas subclaves: %1</translation>
    </message>
    <message>
        <source>New signatures: %1</source>
        <translation>Nuevas firmas: %1</translation>
    </message>
    <message>
        <source>New revocations: %1</source>
        <translation>Nuevas revocaciones: %1</translation>
    </message>
    <message>
        <source>Secret keys unchanged: %1</source>
        <translation>Claves privadas sin cambios: %1</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>No importadas: %1</translation>
    </message>
    <message>
        <source>The keys could not be imported:
%1</source>
        <translation>No se pudieron importar las claves:
%1</translation>
    </message>
    <message>
        <source>GnuPG found no key in the input: nothing was imported.</source>
        <translation>GnuPG no encontró ninguna clave en la entrada: no se importó nada.</translation>
    </message>
    <message>
        <source>Import Key</source>
        <translation>Importar clave</translation>
    </message>
    <message>
        <source>New: %1</source>
        <translation>Nueva: %1</translation>
    </message>
    <message>
        <source>Updated: %1</source>
        <translation>Actualizada: %1</translation>
    </message>
    <message>
        <source>, with its secret key</source>
        <translation>, con su clave privada</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n clave más</numerusform>
            <numerusform>y %n claves más</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped, without a valid user id: %1</source>
        <translation>Omitidas, sin ID de usuario válido: %1</translation>
    </message>
    <message>
        <source>Skipped, new keys not taken: %1</source>
        <translation>Omitidas, claves nuevas no admitidas: %1</translation>
    </message>
    <message>
        <source>Skipped, old version 3 keys: %1</source>
        <translation>Omitidas, claves antiguas de la versión 3: %1</translation>
    </message>
    <message>
        <source>Revoked: %1</source>
        <translation>Revocada: %1</translation>
    </message>
    <message>
        <source>This is a revocation certificate, kept from use by the colon at the start of its line &quot;-----BEGIN PGP PUBLIC KEY BLOCK-----&quot;: nothing was imported.

Imported without that colon, it revokes its key for good. Only if the key is to be revoked: remove the colon in a text editor and import the file again.</source>
        <translation>Esto es un certificado de revocación, protegido contra su uso por los dos puntos al comienzo de su línea «-----BEGIN PGP PUBLIC KEY BLOCK-----»: no se importó nada.

Importado sin esos dos puntos, revoca su clave para siempre. Solo si la clave debe revocarse: quite los dos puntos en un editor de texto e importe el archivo de nuevo.</translation>
    </message>
</context>
<context>
    <name>ImportSourceDialog</name>
    <message>
        <source>Import Key</source>
        <translation>Importar clave</translation>
    </message>
    <message>
        <source>Import Key From...</source>
        <translation>Importar clave desde...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>A&amp;rchivo</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>&amp;Clipboard</source>
        <translation>&amp;Portapapeles</translation>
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
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <source>Another operation is still running. Try again when it has finished.</source>
        <translation>Otra operación sigue en curso. Inténtelo de nuevo cuando haya terminado.</translation>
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
        <translation>Datos del propietario</translation>
    </message>
    <message>
        <source>Key details</source>
        <translation>Datos de la clave</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Huella digital</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>E-Mail Address:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Key size:</source>
        <translation>Tamaño de la clave:</translation>
    </message>
    <message>
        <source>Expires on: </source>
        <translation>Caduca el: </translation>
    </message>
    <message>
        <source>Created on: </source>
        <translation>Creada el: </translation>
    </message>
    <message>
        <source>Algorithm: </source>
        <translation>Algoritmo: </translation>
    </message>
    <message>
        <source>Private Key</source>
        <translation>Clave privada</translation>
    </message>
    <message>
        <source>Export Private Key</source>
        <translation>Exportar clave privada</translation>
    </message>
    <message>
        <source>Key Details</source>
        <translation>Detalles de la clave</translation>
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
        <translation>desconocida</translation>
    </message>
    <message>
        <source>revoked</source>
        <translation>revocada</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>no válida</translation>
    </message>
    <message>
        <source>sign</source>
        <translation>firmar</translation>
    </message>
    <message>
        <source>certify</source>
        <translation>certificar</translation>
    </message>
    <message>
        <source>encrypt</source>
        <translation>cifrar</translation>
    </message>
    <message>
        <source>authenticate</source>
        <translation>autenticar</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>caducada</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desactivada</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>válida</translation>
    </message>
    <message>
        <source>Owner trust:</source>
        <translation>Confianza en el propietario:</translation>
    </message>
    <message>
        <source>User IDs</source>
        <translation>ID de usuario</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Validez</translation>
    </message>
    <message>
        <source>Subkeys</source>
        <translation>Subclaves</translation>
    </message>
    <message>
        <source>Key ID</source>
        <translation>ID de clave</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creada</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Caduca</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Used for</source>
        <translation>Se usa para</translation>
    </message>
    <message>
        <source>encryption</source>
        <translation>cifrado</translation>
    </message>
    <message>
        <source>signing</source>
        <translation>firma</translation>
    </message>
    <message>
        <source>Add User ID...</source>
        <translation>Añadir ID de usuario...</translation>
    </message>
    <message>
        <source>Revoke User ID...</source>
        <translation>Revocar ID de usuario...</translation>
    </message>
    <message>
        <source>Make Primary User ID</source>
        <translation>Hacer ID de usuario principal</translation>
    </message>
    <message>
        <source>Add Subkey...</source>
        <translation>Añadir subclave...</translation>
    </message>
    <message>
        <source>Change Subkey Expiry Date...</source>
        <translation>Cambiar la fecha de caducidad de la subclave...</translation>
    </message>
    <message>
        <source>Change Password...</source>
        <translation>Cambiar la contraseña...</translation>
    </message>
    <message>
        <source>Revoke Key...</source>
        <translation>Revocar la clave...</translation>
    </message>
    <message>
        <source>Export Revocation Certificate...</source>
        <translation>Exportar el certificado de revocación...</translation>
    </message>
    <message>
        <source>Change Key</source>
        <translation>Cambiar la clave</translation>
    </message>
    <message>
        <source>This key has been revoked.</source>
        <translation>Esta clave ha sido revocada.</translation>
    </message>
    <message>
        <source>A revocation certificate for this key is stored in the key database.</source>
        <translation>Hay un certificado de revocación de esta clave guardado en la base de claves.</translation>
    </message>
    <message>
        <source>No revocation certificate is stored for this key.</source>
        <translation>No hay ningún certificado de revocación guardado para esta clave.</translation>
    </message>
</context>
<context>
    <name>KeyEditCommand</name>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>No hay ninguna clave seleccionada: seleccione primero una en la lista.</translation>
    </message>
    <message>
        <source>Only an own key pair can be changed: the secret key of this key is not in the key database.</source>
        <translation>Solo se puede cambiar un par de claves propio: la clave secreta de esta clave no está en la base de claves.</translation>
    </message>
    <message>
        <source>This key has been revoked: it can no longer be changed.</source>
        <translation>Esta clave ha sido revocada: ya no se puede cambiar.</translation>
    </message>
</context>
<context>
    <name>KeyFileDialog</name>
    <message>
        <source>Key Files</source>
        <translation>Archivos de clave</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Open Key</source>
        <translation>Abrir clave</translation>
    </message>
    <message>
        <source>Export Key To File</source>
        <translation>Exportar clave a un archivo</translation>
    </message>
</context>
<context>
    <name>KeyGenCommand</name>
    <message>
        <source>Generating Key...</source>
        <translation>Generando la clave...</translation>
    </message>
    <message>
        <source>Collecting random data for key generation.
 This may take a while.
 To speed up the process use your computer
 (e.g. browse the net, listen to music,...)</source>
        <translation>Recopilando datos aleatorios para generar la clave.
 Esto puede tardar un rato.
 Para acelerar el proceso, use el ordenador
 (p. ej., navegue por Internet, escuche música...)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Generate Key</source>
        <translation>Generar clave</translation>
    </message>
    <message>
        <source>The key could not be generated:
%1</source>
        <translation>No se pudo generar la clave:
%1</translation>
    </message>
    <message>
        <source>The key pair has been generated.

Fingerprint:
%1

Export a backup of its secret key and keep it in a safe place: open the key&apos;s details (Show Key Details) and choose &quot;Export Private Key&quot;.</source>
        <translation>Se ha generado el par de claves.

Huella digital:
%1

Exporte una copia de seguridad de su clave privada y guárdela en un lugar seguro: abra los detalles de la clave (Mostrar detalles de la clave) y elija «Exportar clave privada».</translation>
    </message>
</context>
<context>
    <name>KeyGenDialog</name>
    <message>
        <source>Generate Key</source>
        <translation>Generar clave</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>E-Mail Address:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Key Size (in Bits):</source>
        <translation>Tamaño de la clave (en bits):</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Repeat Password:</source>
        <translation>Repetir contraseña:</translation>
    </message>
    <message>
        <source>Expiration Date:</source>
        <translation>Fecha de caducidad:</translation>
    </message>
    <message>
        <source>Never Expire</source>
        <translation>No caduca nunca</translation>
    </message>
    <message>
        <source>Password Strength:
Weak -&gt; Strong</source>
        <translation>Seguridad de la contraseña:
Débil -&gt; Fuerte</translation>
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
        <translation>DSA y ElGamal (antiguo)</translation>
    </message>
    <message>
        <source>Password Strength</source>
        <translation>Seguridad de la contraseña</translation>
    </message>
    <message>
        <source>You have entered no password. The secret key will be stored without protection: anyone who gets a copy of it can use it.

Generate the key without a password?</source>
        <translation>No ha introducido ninguna contraseña. La clave privada se guardará sin protección: cualquiera que obtenga una copia podrá usarla.

¿Generar la clave sin contraseña?</translation>
    </message>
</context>
<context>
    <name>KeyHint</name>
    <message>
        <source>There are no keys yet. Generate a key pair of your own to receive encrypted messages, and import the public keys of the people you write to.</source>
        <translation>Todavía no hay claves. Genere un par de claves propio para recibir mensajes cifrados e importe las claves públicas de las personas a las que escribe.</translation>
    </message>
    <message>
        <source>&amp;Generate Key Pair</source>
        <translation>&amp;Generar par de claves</translation>
    </message>
    <message>
        <source>&amp;Import Key</source>
        <translation>&amp;Importar clave</translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Search by name, e-mail or key ID</source>
        <translation>Buscar por nombre, correo electrónico o ID de clave</translation>
    </message>
    <message>
        <source>Key ID</source>
        <translation>ID de clave</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Validez</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Caduca</translation>
    </message>
</context>
<context>
    <name>KeyMgmt</name>
    <message>
        <source>Key Management</source>
        <translation>Gestión de claves</translation>
    </message>
    <message>
        <source>&amp;Close Key Management</source>
        <translation>&amp;Cerrar la gestión de claves</translation>
    </message>
    <message>
        <source>Close Key Management</source>
        <translation>Cerrar la gestión de claves</translation>
    </message>
    <message>
        <source>Import From &amp;File</source>
        <translation>Importar desde &amp;archivo</translation>
    </message>
    <message>
        <source>Import New Key From File</source>
        <translation>Importar una clave nueva desde un archivo</translation>
    </message>
    <message>
        <source>Import From &amp;Clipboard</source>
        <translation>Importar desde el &amp;portapapeles</translation>
    </message>
    <message>
        <source>Import New Key From Clipboard</source>
        <translation>Importar una clave nueva desde el portapapeles</translation>
    </message>
    <message>
        <source>Export To &amp;Clipboard</source>
        <translation>Exportar al p&amp;ortapapeles</translation>
    </message>
    <message>
        <source>Export Selected Key(s) To Clipboard</source>
        <translation>Exportar las claves seleccionadas al portapapeles</translation>
    </message>
    <message>
        <source>Export To &amp;File</source>
        <translation>Exportar a a&amp;rchivo</translation>
    </message>
    <message>
        <source>Export Selected Key(s) To File</source>
        <translation>Exportar las claves seleccionadas a un archivo</translation>
    </message>
    <message>
        <source>Delete Selected Key(s)</source>
        <translation>Eliminar las claves seleccionadas</translation>
    </message>
    <message>
        <source>Delete the selected keys</source>
        <translation>Eliminar las claves seleccionadas</translation>
    </message>
    <message>
        <source>Delete Checked Key(s)</source>
        <translation>Eliminar las claves marcadas</translation>
    </message>
    <message>
        <source>Delete the checked keys</source>
        <translation>Eliminar las claves marcadas</translation>
    </message>
    <message>
        <source>Generate Key</source>
        <translation>Generar clave</translation>
    </message>
    <message>
        <source>Generate New Key</source>
        <translation>Generar una clave nueva</translation>
    </message>
    <message>
        <source>Show Key Details</source>
        <translation>Mostrar detalles de la clave</translation>
    </message>
    <message>
        <source>Show Details for this Key</source>
        <translation>Mostrar los detalles de esta clave</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Key</source>
        <translation>&amp;Clave</translation>
    </message>
    <message>
        <source>Crypt</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <source>Change Expir&amp;y Date...</source>
        <translation>Cambiar la &amp;fecha de caducidad...</translation>
    </message>
    <message>
        <source>Change the expiry date of the selected key pair</source>
        <translation>Cambiar la fecha de caducidad del par de claves seleccionado</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quit Program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Add &amp;User ID...</source>
        <translation>Añadir &amp;ID de usuario...</translation>
    </message>
    <message>
        <source>Add a user id to the selected key pair</source>
        <translation>Añadir un ID de usuario al par de claves seleccionado</translation>
    </message>
    <message>
        <source>Add Su&amp;bkey...</source>
        <translation>Añadir &amp;subclave...</translation>
    </message>
    <message>
        <source>Add an encryption or signing subkey to the selected key pair</source>
        <translation>Añadir una subclave de cifrado o de firma al par de claves seleccionado</translation>
    </message>
    <message>
        <source>Change Pass&amp;word...</source>
        <translation>Cambiar la co&amp;ntraseña...</translation>
    </message>
    <message>
        <source>Change the password of the selected key pair</source>
        <translation>Cambiar la contraseña del par de claves seleccionado</translation>
    </message>
    <message>
        <source>Re&amp;voke Key...</source>
        <translation>Re&amp;vocar la clave...</translation>
    </message>
    <message>
        <source>Revoke the selected key pair</source>
        <translation>Revocar el par de claves seleccionado</translation>
    </message>
    <message>
        <source>Export &amp;Revocation Certificate...</source>
        <translation>&amp;Exportar el certificado de revocación...</translation>
    </message>
    <message>
        <source>Save the revocation certificate of the selected key pair to a file</source>
        <translation>Guardar en un archivo el certificado de revocación del par de claves seleccionado</translation>
    </message>
    <message>
        <source>Cer&amp;tify Key...</source>
        <translation>Cer&amp;tificar la clave...</translation>
    </message>
    <message>
        <source>Compare the selected key&apos;s fingerprint with its owner and certify the key</source>
        <translation>Comparar la huella digital de la clave seleccionada con su propietario y certificar la clave</translation>
    </message>
    <message>
        <source>Revoke C&amp;ertification...</source>
        <translation>Revocar la &amp;certificación...</translation>
    </message>
    <message>
        <source>Withdraw your certification of the selected key</source>
        <translation>Retirar su certificación de la clave seleccionada</translation>
    </message>
    <message>
        <source>&amp;Look Up on Key Server...</source>
        <translation>&amp;Buscar en el servidor de claves...</translation>
    </message>
    <message>
        <source>Find keys on the key server and import them</source>
        <translation>Buscar claves en el servidor de claves e importarlas</translation>
    </message>
    <message>
        <source>Refresh &amp;Keys from Key Server</source>
        <translation>Act&amp;ualizar desde el servidor de claves</translation>
    </message>
    <message>
        <source>Fetch the selected keys (or all) again, with their revocations and new expiry dates</source>
        <translation>Volver a obtener las claves seleccionadas (o todas), con sus revocaciones y nuevas fechas de caducidad</translation>
    </message>
    <message>
        <source>Send to Key &amp;Server...</source>
        <translation>Enviar a&amp;l servidor de claves...</translation>
    </message>
    <message>
        <source>Publish the selected own public key on the key server</source>
        <translation>Publicar la clave pública propia seleccionada en el servidor de claves</translation>
    </message>
</context>
<context>
    <name>KeyParameters</name>
    <message>
        <source>  Name must not be empty.  
</source>
        <translation>  El nombre no puede estar vacío.  
</translation>
    </message>
    <message>
        <source>  Name, E-Mail Address, Comment and Password must not contain line breaks.  
</source>
        <translation>  El nombre, el correo electrónico, el comentario y la contraseña no deben contener saltos de línea.  
</translation>
    </message>
    <message>
        <source>  Name, E-Mail Address and Comment must not contain control characters.  
</source>
        <translation>  El nombre, el correo electrónico y el comentario no deben contener caracteres de control.  
</translation>
    </message>
    <message>
        <source>  Name, E-Mail Address and Comment must not begin or end with a space.  
</source>
        <translation>  El nombre, el correo electrónico y el comentario no deben empezar ni terminar con un espacio.  
</translation>
    </message>
    <message>
        <source>  Name and Comment must not contain the characters &lt; &gt; ( ).  
</source>
        <translation>  El nombre y el comentario no deben contener los caracteres &lt; &gt; ( ).  
</translation>
    </message>
    <message>
        <source>  The e-mail address must look like name@example.org.  
</source>
        <translation>  El correo electrónico debe tener la forma nombre@example.org.  
</translation>
    </message>
    <message>
        <source>  Password and Repeat don&apos;t match.  </source>
        <translation>  La contraseña y su repetición no coinciden.  </translation>
    </message>
</context>
<context>
    <name>KeyServerDialog</name>
    <message>
        <source>Look Up on Key Server</source>
        <translation>Buscar en el servidor de claves</translation>
    </message>
    <message>
        <source>Key server: %1</source>
        <translation>Servidor de claves: %1</translation>
    </message>
    <message>
        <source>Name, mail address, key ID or fingerprint</source>
        <translation>Nombre, dirección de correo, ID de clave o huella</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>User IDs</source>
        <translation>ID de usuario</translation>
    </message>
    <message>
        <source>Key ID</source>
        <translation>ID de clave</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creada</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>The program asks the key server only when you search.</source>
        <translation>El programa consulta el servidor de claves solo cuando usted busca.</translation>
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
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>The search was stopped.</source>
        <translation>La búsqueda se detuvo.</translation>
    </message>
    <message>
        <source>The key server found more than %1 keys; the first %1 are shown. Search for something more precise.</source>
        <translation>El servidor de claves encontró más de %1 claves; se muestran las %1 primeras. Busque algo más preciso.</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) found. Select the keys to import.</source>
        <translation>
            <numerusform>%n clave encontrada. Seleccione las claves que desea importar.</numerusform>
            <numerusform>%n claves encontradas. Seleccione las claves que desea importar.</numerusform>
        </translation>
    </message>
    <message>
        <source>revoked</source>
        <translation>revocada</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>caducada</translation>
    </message>
</context>
<context>
    <name>KeyServerReport</name>
    <message>
        <source>Revoked: %1. It can no longer be used.</source>
        <translation>Revocada: %1. Ya no se puede usar.</translation>
    </message>
    <message>
        <source>New expiry date of %1: %2</source>
        <translation>Nueva fecha de caducidad de %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n new subkey(s).</source>
        <translation>
            <numerusform>%1 tiene %n subclave nueva.</numerusform>
            <numerusform>%1 tiene %n subclaves nuevas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The key server has nothing new for these keys.</source>
        <translation>El servidor de claves no tiene nada nuevo para estas claves.</translation>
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
        <translation>Esta clave ha sido revocada.</translation>
    </message>
    <message>
        <source>This key has expired.</source>
        <translation>Esta clave ha caducado.</translation>
    </message>
    <message>
        <source>This key has been disabled.</source>
        <translation>Esta clave ha sido desactivada.</translation>
    </message>
    <message>
        <source>This key is invalid.</source>
        <translation>Esta clave no es válida.</translation>
    </message>
    <message>
        <source>This key has no usable encryption subkey.</source>
        <translation>Esta clave no tiene ninguna subclave de cifrado utilizable.</translation>
    </message>
    <message>
        <source>revoked</source>
        <translation>revocada</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>caducada</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desactivada</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>no válida</translation>
    </message>
    <message>
        <source>cannot encrypt</source>
        <translation>no puede cifrar</translation>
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
        <translation>%1 (pronto)</translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>ID de clave: %1</translation>
    </message>
    <message>
        <source>This key expires on %1.</source>
        <translation>Esta clave caduca el %1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>date, time of day</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>LookUpCommand</name>
    <message>
        <source>Fetching keys from %1...</source>
        <translation>Obteniendo claves de %1...</translation>
    </message>
    <message>
        <source>Look Up on Key Server</source>
        <translation>Buscar en el servidor de claves</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) imported or changed</source>
        <translation>
            <numerusform>%n clave importada o modificada</numerusform>
            <numerusform>%n claves importadas o modificadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OwnerTrustBox</name>
    <message>
        <source>How carefully the owner of this key checks other people&apos;s keys before certifying them</source>
        <translation>Con qué cuidado comprueba el propietario de esta clave las claves de otros antes de certificarlas</translation>
    </message>
    <message>
        <source>&amp;Set Owner Trust</source>
        <translation>&amp;Establecer la confianza</translation>
    </message>
    <message>
        <source>How carefully the owner of this key checks other people&apos;s keys before certifying them:
%1</source>
        <translation>Con qué cuidado comprueba el propietario de esta clave las claves de otros antes de certificarlas:
%1</translation>
    </message>
</context>
<context>
    <name>OwnerTrustCommand</name>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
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
        <translation>desconocida</translation>
    </message>
    <message>
        <source>Certifications by this key&apos;s owner make no key valid.</source>
        <translation>Las certificaciones del propietario de esta clave no validan ninguna clave.</translation>
    </message>
    <message>
        <source>Certifications by this key&apos;s owner count in part: those of three such owners make a key valid.</source>
        <translation>Las certificaciones del propietario de esta clave cuentan en parte: las de tres propietarios así validan una clave.</translation>
    </message>
    <message>
        <source>A certification by this key&apos;s owner makes a key valid, as one of your own does.</source>
        <translation>Una certificación del propietario de esta clave valida una clave, como una suya.</translation>
    </message>
    <message>
        <source>Your own key: every key it certifies is valid, and your signatures show as certified.</source>
        <translation>Su propia clave: toda clave que certifique es válida y sus firmas aparecen como certificadas.</translation>
    </message>
    <message>
        <source>You have not said how carefully this key&apos;s owner checks keys: their certifications count for nothing.</source>
        <translation>No ha indicado con qué cuidado comprueba claves el propietario de esta clave: sus certificaciones no cuentan.</translation>
    </message>
    <message>
        <source>Setting the owner trust...</source>
        <translation>Estableciendo la confianza...</translation>
    </message>
    <message>
        <source>Owner Trust</source>
        <translation>Confianza en el propietario</translation>
    </message>
    <message>
        <source>The owner trust of %1 could not be set:
%2</source>
        <translation>No se pudo establecer la confianza en el propietario de %1:
%2</translation>
    </message>
    <message>
        <source>The owner trust of %1 is now &quot;%2&quot;.</source>
        <translation>La confianza en el propietario de %1 es ahora «%2».</translation>
    </message>
</context>
<context>
    <name>PassphraseChangeCommand</name>
    <message>
        <source>Change Password</source>
        <translation>Cambiar la contraseña</translation>
    </message>
    <message>
        <source>Changing the password...</source>
        <translation>Cambiando la contraseña...</translation>
    </message>
    <message>
        <source>The password could not be changed:</source>
        <translation>No se pudo cambiar la contraseña:</translation>
    </message>
    <message>
        <source>The password has been changed.</source>
        <translation>Se ha cambiado la contraseña.</translation>
    </message>
</context>
<context>
    <name>PassphraseEncryptCommand</name>
    <message>
        <source>Encrypting...</source>
        <translation>Cifrando...</translation>
    </message>
</context>
<context>
    <name>PassphrasePrompt</name>
    <message>
        <source>Wrong password.</source>
        <translation>Contraseña incorrecta.</translation>
    </message>
    <message>
        <source>The message is encrypted with a password, not for a key.</source>
        <translation>El mensaje está cifrado con una contraseña, no para una clave.</translation>
    </message>
    <message>
        <source>Enter the password to decrypt it:</source>
        <translation>Introduzca la contraseña para descifrarlo:</translation>
    </message>
    <message>
        <source>Enter the password of this key to decrypt the message:</source>
        <translation>Introduzca la contraseña de esta clave para descifrar el mensaje:</translation>
    </message>
    <message>
        <source>Enter the password of this key to export its secret key:</source>
        <translation>Introduzca la contraseña de esta clave para exportar su clave privada:</translation>
    </message>
    <message>
        <source>Enter the password of this key:</source>
        <translation>Introduzca la contraseña de esta clave:</translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>ID de clave: %1</translation>
    </message>
    <message>
        <source>Key ID: %1 (subkey %2)</source>
        <translation>ID de clave: %1 (subclave %2)</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Introducir contraseña</translation>
    </message>
    <message>
        <source>Enter the password of this key to sign the message:</source>
        <translation>Introduzca la contraseña de esta clave para firmar el mensaje:</translation>
    </message>
    <message>
        <source>Enter the password of this key to change its expiry date:</source>
        <translation>Introduzca la contraseña de esta clave para cambiar su fecha de caducidad:</translation>
    </message>
    <message>
        <source>Choose a password for the message. Whoever knows it can decrypt the message:</source>
        <translation>Elija una contraseña para el mensaje. Quien la conozca puede descifrar el mensaje:</translation>
    </message>
    <message>
        <source>Enter the same password again:</source>
        <translation>Introduzca de nuevo la misma contraseña:</translation>
    </message>
    <message>
        <source>The password is empty: a message sealed with an empty password is open to anybody. Choose a password.</source>
        <translation>La contraseña está vacía: un mensaje sellado con una contraseña vacía está abierto a cualquiera. Elija una contraseña.</translation>
    </message>
    <message>
        <source>The two passwords differ. Enter the password again, twice the same.</source>
        <translation>Las dos contraseñas son distintas. Introduzca la contraseña de nuevo, dos veces la misma.</translation>
    </message>
    <message>
        <source>Enter the password of this key to change it:</source>
        <translation>Introduzca la contraseña de esta clave para cambiarla:</translation>
    </message>
    <message>
        <source>Enter the password of this key to revoke it:</source>
        <translation>Introduzca la contraseña de esta clave para revocarla:</translation>
    </message>
    <message>
        <source>Enter the current password of this key:</source>
        <translation>Introduzca la contraseña actual de esta clave:</translation>
    </message>
    <message>
        <source>Enter the new password for this key:</source>
        <translation>Introduzca la nueva contraseña de esta clave:</translation>
    </message>
    <message>
        <source>Repeat the new password:</source>
        <translation>Repita la nueva contraseña:</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Las dos contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>The password must not contain line breaks.</source>
        <translation>La contraseña no debe contener saltos de línea.</translation>
    </message>
    <message>
        <source>You have entered no password. The secret key will be stored without protection: anyone who gets a copy of it can use it.

Store the key without a password?</source>
        <translation>No ha introducido ninguna contraseña. La clave secreta se guardará sin protección: cualquiera que obtenga una copia puede usarla.

¿Guardar la clave sin contraseña?</translation>
    </message>
    <message>
        <source>Enter the password of this key to certify the other key:</source>
        <translation>Introduzca la contraseña de esta clave para certificar la otra clave:</translation>
    </message>
</context>
<context>
    <name>PlainBox</name>
    <message>
        <source>%1 more lines follow: Show Details lists the whole text.</source>
        <translation>Siguen %1 líneas más: Mostrar detalles muestra el texto entero.</translation>
    </message>
</context>
<context>
    <name>PublishCommand</name>
    <message>
        <source>Send to Key Server</source>
        <translation>Enviar al servidor de claves</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>No hay ninguna clave seleccionada: seleccione primero una en la lista.</translation>
    </message>
    <message>
        <source>Only an own key can be sent to the key server.</source>
        <translation>Solo se puede enviar al servidor de claves una clave propia.</translation>
    </message>
    <message>
        <source>Publish the public key %1 on %2?

Publishing cannot be undone: key servers keep a key and pass it on to each other, and it cannot be removed from them again. Anyone can then find its user ids and mail addresses.</source>
        <translation>¿Publicar la clave pública %1 en %2?

La publicación no se puede deshacer: los servidores de claves conservan una clave y se la pasan entre ellos, y no se puede volver a eliminar de ellos. Cualquiera podrá encontrar sus ID de usuario y direcciones de correo.</translation>
    </message>
    <message>
        <source>Sending the key to %1...</source>
        <translation>Enviando la clave a %1...</translation>
    </message>
    <message>
        <source>The key was not sent:
%1</source>
        <translation>La clave no se envió:
%1</translation>
    </message>
    <message>
        <source>The key %1 has been sent to %2.</source>
        <translation>La clave %1 se envió a %2.</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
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
        <translation>Actualizar desde el servidor de claves</translation>
    </message>
    <message>
        <source>The key database holds no key to refresh.</source>
        <translation>La base de datos de claves no contiene ninguna clave que actualizar.</translation>
    </message>
    <message numerus="yes">
        <source>No key is selected. Refresh all %n key(s) from %1?</source>
        <translation>
            <numerusform>No hay ninguna clave seleccionada. ¿Actualizar %n clave desde %1?</numerusform>
            <numerusform>No hay ninguna clave seleccionada. ¿Actualizar las %n claves desde %1?</numerusform>
        </translation>
    </message>
    <message>
        <source>Refreshing keys from %1...</source>
        <translation>Actualizando claves desde %1...</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) changed</source>
        <translation>
            <numerusform>%n clave cambiada</numerusform>
            <numerusform>%n claves cambiadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RevocationExportCommand</name>
    <message>
        <source>Export Revocation Certificate</source>
        <translation>Exportar el certificado de revocación</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>No hay ninguna clave seleccionada: seleccione primero una en la lista.</translation>
    </message>
    <message>
        <source>No revocation certificate is stored for this key. GnuPG stores one only for the keys generated in this key database.</source>
        <translation>No hay ningún certificado de revocación guardado para esta clave. GnuPG solo guarda uno para las claves generadas en esta base de claves.</translation>
    </message>
    <message>
        <source>The revocation certificate cannot be read:
%1</source>
        <translation>No se puede leer el certificado de revocación:
%1</translation>
    </message>
    <message>
        <source>Revocation Certificates</source>
        <translation>Certificados de revocación</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>No se puede escribir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>The revocation certificate has been saved to %1.

Importing this file revokes your key, for good, for anyone who imports it: keep it where only you can reach it, apart from your secret key. Use it when the secret key is lost or stolen.

A colon before its first line of dashes keeps the file from being imported by accident. To revoke the key with it, remove that colon in a text editor and import the file.</source>
        <translation>El certificado de revocación se ha guardado en %1.

Importar este archivo revoca su clave, para siempre, para cualquiera que lo importe: guárdelo donde solo usted pueda llegar, separado de su clave secreta. Úselo cuando la clave secreta se haya perdido o se la hayan robado.

Unos dos puntos delante de su primera línea de guiones evitan que el archivo se importe por accidente. Para revocar la clave con él, quite esos dos puntos en un editor de texto e importe el archivo.</translation>
    </message>
    <message>
        <source>The revocation certificate has been exported.</source>
        <translation>Se ha exportado el certificado de revocación.</translation>
    </message>
</context>
<context>
    <name>RevokeCertificationCommand</name>
    <message>
        <source>Revoke Certification</source>
        <translation>Revocar la certificación</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>No hay ninguna clave seleccionada: seleccione primero una en la lista.</translation>
    </message>
    <message>
        <source>Reading the certifications...</source>
        <translation>Leyendo las certificaciones...</translation>
    </message>
    <message>
        <source>%1 carries no certification of yours.</source>
        <translation>%1 no lleva ninguna certificación suya.</translation>
    </message>
    <message>
        <source>The certifications of %1 cannot be read:
%2</source>
        <translation>No se pueden leer las certificaciones de %1:
%2</translation>
    </message>
    <message numerus="yes">
        <source>%n certification(s) revoked.</source>
        <translation>
            <numerusform>%n certificación revocada.</numerusform>
            <numerusform>%n certificaciones revocadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Revoking the certification...</source>
        <translation>Revocando la certificación...</translation>
    </message>
    <message>
        <source>The certification could not be revoked:
%1</source>
        <translation>No se pudo revocar la certificación:
%1</translation>
    </message>
</context>
<context>
    <name>RevokeCertificationDialog</name>
    <message>
        <source>Revoke Certification</source>
        <translation>Revocar la certificación</translation>
    </message>
    <message>
        <source>Withdraw your certification of these user IDs of %1? A revoked certification cannot be taken back: certify the key again if you change your mind. Others learn of it once you publish or pass on the key again.</source>
        <translation>¿Retirar su certificación de estos ID de usuario de %1? Una revocación no se puede deshacer: vuelva a certificar la clave si cambia de opinión. Los demás lo sabrán cuando vuelva a publicar o pasar la clave.</translation>
    </message>
    <message>
        <source>exportable</source>
        <translation>exportable</translation>
    </message>
    <message>
        <source>local</source>
        <translation>local</translation>
    </message>
    <message>
        <source>%1
certified by %2 on %3 (%4)</source>
        <translation>%1
certificado por %2 el %3 (%4)</translation>
    </message>
    <message>
        <source>&amp;Revoke</source>
        <translation>&amp;Revocar</translation>
    </message>
</context>
<context>
    <name>RevokeKeyCommand</name>
    <message>
        <source>Revoke Key</source>
        <translation>Revocar la clave</translation>
    </message>
    <message>
        <source>Revoking the key...</source>
        <translation>Revocando la clave...</translation>
    </message>
    <message>
        <source>The key could not be revoked:</source>
        <translation>No se pudo revocar la clave:</translation>
    </message>
    <message>
        <source>The key has been revoked.</source>
        <translation>La clave ha sido revocada.</translation>
    </message>
    <message>
        <source>The key %1 has been revoked in this key database.

Nothing has been published. To let others know, export the key (Export To File or Export To Clipboard) and send it to them, or to a key server.</source>
        <translation>La clave %1 ha sido revocada en esta base de claves.

No se ha publicado nada. Para que otros lo sepan, exporte la clave (Exportar a archivo o Exportar al portapapeles) y envíesela, o a un servidor de claves.</translation>
    </message>
</context>
<context>
    <name>RevokeKeyDialog</name>
    <message>
        <source>Revoke Key</source>
        <translation>Revocar la clave</translation>
    </message>
    <message>
        <source>Key: %1
Key ID: %2</source>
        <translation>Clave: %1
ID de clave: %2</translation>
    </message>
    <message>
        <source>A revoked key cannot be used again: this cannot be undone. Nobody can encrypt to it any more, and its signatures no longer count as valid.

The revocation is made in this key database only. Others learn of it when you export the key afterwards and send it to them, or to a key server.</source>
        <translation>Una clave revocada no puede volver a usarse: esto no se puede deshacer. Nadie puede ya cifrar para ella, y sus firmas dejan de contar como válidas.

La revocación se hace solo en esta base de claves. Los demás se enteran cuando usted exporta después la clave y se la envía, o a un servidor de claves.</translation>
    </message>
    <message>
        <source>No reason given</source>
        <translation>Sin motivo</translation>
    </message>
    <message>
        <source>The key has been compromised</source>
        <translation>La clave ha sido comprometida</translation>
    </message>
    <message>
        <source>The key has been replaced by a new one</source>
        <translation>La clave ha sido sustituida por una nueva</translation>
    </message>
    <message>
        <source>The key is no longer used</source>
        <translation>La clave ya no se usa</translation>
    </message>
    <message>
        <source>&amp;Reason:</source>
        <translation>&amp;Motivo:</translation>
    </message>
    <message>
        <source>&amp;Description (optional):</source>
        <translation>&amp;Descripción (opcional):</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>El archivo ocupa más de %1 MiB.</translation>
    </message>
    <message>
        <source>The file is a link</source>
        <translation>El archivo es un enlace</translation>
    </message>
</context>
<context>
    <name>SecretExportCommand</name>
    <message>
        <source>Export Private Key</source>
        <translation>Exportar clave privada</translation>
    </message>
    <message>
        <source>You are about to export your private key.
This is NOT your public key, so don&apos;t give it away.
Make sure you keep it safe.</source>
        <translation>Está a punto de exportar su clave privada.
Esta NO es su clave pública, así que no se la dé a nadie.
Guárdela en un lugar seguro.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportando...</translation>
    </message>
    <message>
        <source>The private key could not be exported.
No file has been written.</source>
        <translation>No se pudo exportar la clave privada.
No se ha escrito ningún archivo.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>No se puede escribir el archivo %1:
%2.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Icon Size</source>
        <translation>Tamaño de los iconos</translation>
    </message>
    <message>
        <source>small</source>
        <translation>pequeños</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medianos</translation>
    </message>
    <message>
        <source>large</source>
        <translation>grandes</translation>
    </message>
    <message>
        <source>Icon Style</source>
        <translation>Estilo de los iconos</translation>
    </message>
    <message>
        <source>just text</source>
        <translation>solo texto</translation>
    </message>
    <message>
        <source>just icons</source>
        <translation>solo iconos</translation>
    </message>
    <message>
        <source>text and icons</source>
        <translation>texto e iconos</translation>
    </message>
    <message>
        <source>Window State</source>
        <translation>Estado de la ventana</translation>
    </message>
    <message>
        <source>Save window size and position on exit.</source>
        <translation>Guardar el tamaño y la posición de la ventana al salir.</translation>
    </message>
    <message>
        <source>Save Checked Keys</source>
        <translation>Guardar las claves marcadas</translation>
    </message>
    <message>
        <source>Save the checked keys on exit and check them again at the next start.</source>
        <translation>Guardar las claves marcadas al salir y volver a marcarlas en el próximo inicio.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>A change of language takes effect at the next start of the program.</source>
        <translation>El cambio de idioma se aplicará al reiniciar el programa.</translation>
    </message>
    <message>
        <source>Try to split attachments from PGP/MIME encrypted messages.</source>
        <translation>Intentar separar los adjuntos de los mensajes cifrados con PGP/MIME.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Signing</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Sign with:</source>
        <translation>Firmar con:</translation>
    </message>
    <message>
        <source>Also encrypt to my own key, so that I can read my messages again.</source>
        <translation>Cifrar también para mi propia clave, para poder volver a leer mis mensajes.</translation>
    </message>
    <message>
        <source>PGP/MIME Messages</source>
        <translation>Mensajes PGP/MIME</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Never keep them</source>
        <translation>No guardarlas nunca</translation>
    </message>
    <message>
        <source>Forget passphrases after:</source>
        <translation>Olvidar las frases de contraseña tras:</translation>
    </message>
    <message>
        <source>Warn before encrypting to a key that is not certified.</source>
        <translation>Avisar antes de cifrar para una clave no certificada.</translation>
    </message>
    <message>
        <source>Key Server</source>
        <translation>Servidor de claves</translation>
    </message>
    <message>
        <source>Contacted only by the key server commands, never by itself.</source>
        <translation>Solo lo contactan los comandos del servidor de claves, nunca por sí mismo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no key server address. Enter one such as hkps://keys.openpgp.org, or leave the field empty for that one.</source>
        <translation>«%1» no es una dirección de servidor de claves. Escriba una como hkps://keys.openpgp.org, o deje el campo vacío para usar esa.</translation>
    </message>
</context>
<context>
    <name>SignCommand</name>
    <message>
        <source>Signing...</source>
        <translation>Firmando...</translation>
    </message>
    <message>
        <source>Error signing</source>
        <translation>Error al firmar</translation>
    </message>
</context>
<context>
    <name>SignatureBar</name>
    <message>
        <source>a key without a user id</source>
        <translation>una clave sin ID de usuario</translation>
    </message>
    <message>
        <source>at an unknown time</source>
        <translation>en un momento desconocido</translation>
    </message>
    <message>
        <source>Import Key From Clipboard</source>
        <translation>Importar clave desde el portapapeles</translation>
    </message>
    <message>
        <source>Import Key From File...</source>
        <translation>Importar clave desde un archivo...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Hide the signature check</source>
        <translation>Ocultar la comprobación de la firma</translation>
    </message>
    <message>
        <source>Good signature from %1, key ID %2, signed %3</source>
        <translation>Firma válida de %1, ID de clave %2, firmada %3</translation>
    </message>
    <message>
        <source>Bad signature from %1, key ID %2: the text was changed after it was signed</source>
        <translation>Firma incorrecta de %1, ID de clave %2: el texto se modificó después de firmarse</translation>
    </message>
    <message>
        <source>Bad signature from %1, key ID %2: the file was changed after it was signed</source>
        <translation>Firma incorrecta de %1, ID de clave %2: el archivo se modificó después de firmarse</translation>
    </message>
    <message>
        <source>Signed by a key that is not in the key database, key ID %1, signed %2: import the key to check the signature</source>
        <translation>Firmado %2 con una clave que no está en la base de datos de claves (ID de clave %1): importe la clave para comprobar la firma</translation>
    </message>
    <message>
        <source>Signature from %1, key ID %2, signed %3, by a key that has expired</source>
        <translation>Firma de %1, ID de clave %2, firmada %3, con una clave que ha caducado</translation>
    </message>
    <message>
        <source>Signature from %1, key ID %2, signed %3, by a key that has been revoked</source>
        <translation>Firma de %1, ID de clave %2, firmada %3, con una clave que ha sido revocada</translation>
    </message>
    <message>
        <source>Expired signature from %1, key ID %2, signed %3</source>
        <translation>Firma caducada de %1, ID de clave %2, firmada %3</translation>
    </message>
    <message>
        <source>The signature of key ID %1 could not be checked: %2</source>
        <translation>No se pudo comprobar la firma del ID de clave %1: %2</translation>
    </message>
    <message>
        <source>The message is not signed.</source>
        <translation>El mensaje no está firmado.</translation>
    </message>
    <message>
        <source>The file is not signed.</source>
        <translation>El archivo no está firmado.</translation>
    </message>
    <message>
        <source>The signature of key ID %1 could not be checked: it was made with MD5, a broken hash algorithm whose signatures GnuPG rejects</source>
        <translation>No se pudo comprobar la firma del ID de clave %1: se hizo con MD5, un algoritmo de hash roto cuyas firmas GnuPG rechaza</translation>
    </message>
    <message>
        <source>The signature uses %1, a weak hash algorithm: a forger may have made a text with the same signature.</source>
        <translation>La firma usa %1, un algoritmo de hash débil: un falsificador podría haber creado un texto con la misma firma.</translation>
    </message>
    <message>
        <source>Good signature from %1, key ID %2, signed %3; the key is not certified: no user id of it is confirmed, and nothing says that it belongs to this person. Fingerprint: %4</source>
        <translation>Firma válida de %1, ID de clave %2, firmada %3; la clave no está certificada: ninguno de sus identificadores está confirmado, y nada dice que pertenezca a esta persona. Huella: %4</translation>
    </message>
    <message>
        <source>Certify...</source>
        <translation>Certificar...</translation>
    </message>
    <message>
        <source>Compare the key&apos;s fingerprint with its owner and certify the key</source>
        <translation>Comparar la huella digital de la clave con su propietario y certificar la clave</translation>
    </message>
    <message>
        <source>Look Up on Key Server</source>
        <translation>Buscar en el servidor de claves</translation>
    </message>
</context>
<context>
    <name>SignerBox</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
</context>
<context>
    <name>SubkeyCommand</name>
    <message>
        <source>Add Subkey</source>
        <translation>Añadir subclave</translation>
    </message>
    <message>
        <source>Change Subkey Expiry Date</source>
        <translation>Cambiar la fecha de caducidad de la subclave</translation>
    </message>
    <message>
        <source>Adding the subkey...</source>
        <translation>Añadiendo la subclave...</translation>
    </message>
    <message>
        <source>The subkey could not be added:</source>
        <translation>No se pudo añadir la subclave:</translation>
    </message>
    <message>
        <source>The subkey has been added.</source>
        <translation>Se ha añadido la subclave.</translation>
    </message>
    <message>
        <source>No subkey is selected: select one in the list first.</source>
        <translation>No hay ninguna subclave seleccionada: seleccione primero una en la lista.</translation>
    </message>
    <message>
        <source>Changing the expiry date...</source>
        <translation>Cambiando la fecha de caducidad...</translation>
    </message>
    <message>
        <source>The expiry date could not be changed:</source>
        <translation>No se pudo cambiar la fecha de caducidad:</translation>
    </message>
    <message>
        <source>The expiry date has been changed.</source>
        <translation>Se ha cambiado la fecha de caducidad.</translation>
    </message>
</context>
<context>
    <name>SubkeyDialog</name>
    <message>
        <source>Add Subkey</source>
        <translation>Añadir subclave</translation>
    </message>
    <message>
        <source>Key: %1
Key ID: %2</source>
        <translation>Clave: %1
ID de clave: %2</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <source>Signing</source>
        <translation>Firma</translation>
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
        <translation>No caduca nunca</translation>
    </message>
    <message>
        <source>Used for:</source>
        <translation>Se usa para:</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algoritmo:</translation>
    </message>
    <message>
        <source>Expiration Date:</source>
        <translation>Fecha de caducidad:</translation>
    </message>
</context>
<context>
    <name>UncertifiedWarning</name>
    <message>
        <source>Keys Not Certified</source>
        <translation>Claves no certificadas</translation>
    </message>
    <message>
        <source>These keys are not certified: nothing confirms that they belong to the people they name, and whoever made such a key can read the message.

%1</source>
        <translation>Estas claves no están certificadas: nada confirma que pertenezcan a las personas que nombran, y quien haya creado una clave así puede leer el mensaje.

%1</translation>
    </message>
    <message>
        <source>Compare each key&apos;s fingerprint with its owner and certify it, or encrypt anyway if you are sure.</source>
        <translation>Compare la huella digital de cada clave con su propietario y certifíquela, o cifre de todos modos si está seguro.</translation>
    </message>
    <message>
        <source>&amp;Certify...</source>
        <translation>&amp;Certificar...</translation>
    </message>
    <message>
        <source>&amp;Encrypt Anyway</source>
        <translation>Cifrar de &amp;todos modos</translation>
    </message>
</context>
<context>
    <name>UserIdCommand</name>
    <message>
        <source>Add User ID</source>
        <translation>Añadir ID de usuario</translation>
    </message>
    <message>
        <source>Revoke User ID</source>
        <translation>Revocar ID de usuario</translation>
    </message>
    <message>
        <source>Make Primary User ID</source>
        <translation>Hacer ID de usuario principal</translation>
    </message>
    <message>
        <source>No user id is selected: select one in the list first.</source>
        <translation>No hay ningún ID de usuario seleccionado: seleccione primero uno en la lista.</translation>
    </message>
    <message>
        <source>Revoke the user id &quot;%1&quot;?

A revoked user id stays part of the key, marked as no longer valid; this cannot be undone. Others learn of it when you export the key and send it to them.</source>
        <translation>¿Revocar el ID de usuario «%1»?

Un ID de usuario revocado sigue formando parte de la clave, marcado como ya no válido; esto no se puede deshacer. Los demás se enteran cuando usted exporta la clave y se la envía.</translation>
    </message>
    <message>
        <source>Adding the user id...</source>
        <translation>Añadiendo el ID de usuario...</translation>
    </message>
    <message>
        <source>The user id could not be added:</source>
        <translation>No se pudo añadir el ID de usuario:</translation>
    </message>
    <message>
        <source>The user id has been added.</source>
        <translation>Se ha añadido el ID de usuario.</translation>
    </message>
    <message>
        <source>Revoking the user id...</source>
        <translation>Revocando el ID de usuario...</translation>
    </message>
    <message>
        <source>The user id could not be revoked:</source>
        <translation>No se pudo revocar el ID de usuario:</translation>
    </message>
    <message>
        <source>The user id has been revoked.</source>
        <translation>Se ha revocado el ID de usuario.</translation>
    </message>
    <message>
        <source>Changing the primary user id...</source>
        <translation>Cambiando el ID de usuario principal...</translation>
    </message>
    <message>
        <source>The primary user id could not be changed:</source>
        <translation>No se pudo cambiar el ID de usuario principal:</translation>
    </message>
    <message>
        <source>The primary user id has been changed.</source>
        <translation>Se ha cambiado el ID de usuario principal.</translation>
    </message>
</context>
<context>
    <name>UserIdDialog</name>
    <message>
        <source>Add User ID</source>
        <translation>Añadir ID de usuario</translation>
    </message>
    <message>
        <source>Key: %1
Key ID: %2</source>
        <translation>Clave: %1
ID de clave: %2</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>E-Mail Address:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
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
        <translation>El texto está cifrado: descífrelo para comprobar sus firmas.</translation>
    </message>
    <message>
        <source>There is no signed message in the text.</source>
        <translation>El texto no contiene ningún mensaje firmado.</translation>
    </message>
    <message>
        <source>Error verifying</source>
        <translation>Error al verificar</translation>
    </message>
    <message>
        <source>Detached Signature</source>
        <translation>Firma separada</translation>
    </message>
    <message>
        <source>The text is a detached signature: it can only be checked against the file it signs. Open File Encryption, choose Verify, and give the signature and the signed file.</source>
        <translation>El texto es una firma separada: solo puede comprobarse con el archivo que firma. Abra «Cifrado de archivos», elija «Verificar» e indique la firma y el archivo firmado.</translation>
    </message>
    <message>
        <source>Only the marked part of the text is signed: what stands before or after it is not covered by the signature.</source>
        <translation>Solo la parte marcada del texto está firmada: lo que hay antes o después no está cubierto por la firma.</translation>
    </message>
    <message>
        <source>These lines of the signed block are not covered by the signature, whatever they say: %1</source>
        <translation>Estas líneas del bloque firmado no están cubiertas por la firma, digan lo que digan: %1</translation>
    </message>
    <message>
        <source>The text holds more than the signed part, and the signed part cannot be marked in it. What is signed begins:
%1 ...</source>
        <translation>El texto contiene más que la parte firmada, y la parte firmada no se puede marcar en él. Lo firmado empieza así:
%1 ...</translation>
    </message>
    <message>
        <source>The text holds more than the signed part, and the signed part cannot be marked in it. What is signed reads:
%1</source>
        <translation>El texto contiene más que la parte firmada, y la parte firmada no se puede marcar en él. Lo firmado dice:
%1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>sealpad cannot lock its folder %1: it may be read-only.</source>
        <translation>sealpad no puede bloquear su carpeta %1: puede que sea de solo lectura.</translation>
    </message>
    <message>
        <source>sealpad is already running on the folder %1 (process %2 on %3). Use that window, or end it first.</source>
        <translation>sealpad ya se está ejecutando en la carpeta %1 (proceso %2 en %3). Use esa ventana, o ciérrela primero.</translation>
    </message>
    <message>
        <source>The folder %1 is in use by sealpad on the computer &quot;%2&quot; (process %3), as its lock file %4 says.</source>
        <translation>La carpeta %1 está en uso por sealpad en el ordenador «%2» (proceso %3), según dice su archivo de bloqueo %4.</translation>
    </message>
    <message>
        <source>If sealpad no longer runs there (the drive was taken away without quitting it), this computer can take the folder over. While both use it, keys and settings may be lost.

Take the folder over?</source>
        <translation>Si sealpad ya no se ejecuta allí (la unidad se retiró sin cerrarlo), este ordenador puede hacerse cargo de la carpeta. Mientras ambos la usen, pueden perderse claves y ajustes.

¿Hacerse cargo de la carpeta?</translation>
    </message>
</context>
</TS>
