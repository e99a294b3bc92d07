<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AttachmentTableModel</name>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Contenttype</source>
        <translation>Tipo de contenido</translation>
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
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>No se puede escribir el archivo %1:
%2.</translation>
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
        <source>couldn&apos;t open file: </source>
        <translation>no se pudo abrir el archivo: </translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>No se puede leer el archivo %1:
%2.</translation>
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
        <source>No Key Selected</source>
        <translation>Ninguna clave seleccionada</translation>
    </message>
    <message>
        <source>Unsupported algorithm</source>
        <translation>Algoritmo no admitido</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Output saved to %1</source>
        <translation>Salida guardada en %1</translation>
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
        <source>Save the current File</source>
        <translation>Guardar el archivo actual</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>Save the current File as...</source>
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
        <source>Open Keymanagement</source>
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
        <source>Online &amp;Tutorial</source>
        <translation>&amp;Tutorial en línea</translation>
    </message>
    <message>
        <source>Open Online Tutorial</source>
        <translation>Abrir el tutorial en línea</translation>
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
        <source>About </source>
        <translation>Acerca de </translation>
    </message>
    <message>
        <source>&lt;center&gt;This application allows simple encryption and decryption of text messages or files.&lt;br&gt;It&apos;s licensed under the GNU General Public License version 2.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Developer:&lt;/b&gt;&lt;br&gt;The sealpad developers&lt;br&gt;&lt;br&gt;&lt;b&gt;Translation:&lt;/b&gt;&lt;br&gt;The sealpad translators (pt_br, fr, ru, es)&lt;br&gt;&lt;br&gt;If you have any questions or suggestions, write to sealpad@example.org.&lt;br&gt;Or join the chat at xmpp:sealpad@conference.example.org&lt;/center&gt;</source>
        <translation>&lt;center&gt;Esta aplicación permite cifrar y descifrar de forma sencilla mensajes de texto o archivos.&lt;br&gt;Se distribuye bajo la Licencia Pública General de GNU, versión 2.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Desarrolladores:&lt;/b&gt;&lt;br&gt;Los desarrolladores de sealpad&lt;br&gt;&lt;br&gt;&lt;b&gt;Traducción:&lt;/b&gt;&lt;br&gt;Los traductores de sealpad (pt_br, fr, ru, es)&lt;br&gt;&lt;br&gt;Si tiene preguntas o sugerencias, escriba a sealpad@example.org.&lt;br&gt;O únase al chat en xmpp:sealpad@conference.example.org&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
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
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>No se puede escribir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Saved &apos;%1&apos;</source>
        <translation>Se guardó «%1»</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>El documento ha sido modificado.
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Open Key</source>
        <translation>Abrir clave</translation>
    </message>
    <message>
        <source>Key Files</source>
        <translation>Archivos de clave</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Import Key From...</source>
        <translation>Importar clave desde...</translation>
    </message>
    <message>
        <source>Printing failed</source>
        <translation>Error al imprimir</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Cifrando...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Descifrando...</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importando...</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportando...</translation>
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
        <source>The text holds characters that %1 cannot store.
Save the file as UTF-8 instead?</source>
        <translation>El texto contiene caracteres que %1 no puede almacenar.
¿Guardar el archivo como UTF-8 en su lugar?</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) appended to the text</source>
        <translation>
            <numerusform>%n clave añadida al texto</numerusform>
            <numerusform>%n claves añadidas al texto</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Keys Error</source>
        <translation>Error al exportar las claves</translation>
    </message>
    <message>
        <source>The keys could not be exported:
%1</source>
        <translation>No se pudieron exportar las claves:
%1</translation>
    </message>
    <message>
        <source>No Key Selected</source>
        <translation>Ninguna clave seleccionada</translation>
    </message>
    <message>
        <source>Unsupported algorithm</source>
        <translation>Algoritmo no admitido</translation>
    </message>
    <message>
        <source>No Keys Selected</source>
        <translation>Ninguna clave seleccionada</translation>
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
</context>
<context>
    <name>JobProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <source>E-Mailaddress:</source>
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
        <source>Keydetails</source>
        <translation>Detalles de la clave</translation>
    </message>
    <message>
        <source>Exporting private Key</source>
        <translation>Exportar la clave privada</translation>
    </message>
    <message>
        <source>You are about to export your private key.
This is NOT your public key, so don&apos;t give it away.
Make sure you keep it save.</source>
        <translation>Está a punto de exportar su clave privada.
Esta NO es su clave pública, así que no se la dé a nadie.
Guárdela en un lugar seguro.</translation>
    </message>
    <message>
        <source>The private key could not be exported.
No file has been written.</source>
        <translation>No se pudo exportar la clave privada.
No se ha escrito ningún archivo.</translation>
    </message>
    <message>
        <source>Export Key To File</source>
        <translation>Exportar clave a un archivo</translation>
    </message>
    <message>
        <source>Key Files </source>
        <translation>Archivos de clave </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>No se puede escribir el archivo %1:
%2.</translation>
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
</context>
<context>
    <name>KeyMgmt</name>
    <message>
        <source>Keymanagement</source>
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
        <source>Delete the Selected keys</source>
        <translation>Eliminar las claves seleccionadas</translation>
    </message>
    <message>
        <source>Delete Checked Key(s)</source>
        <translation>Eliminar las claves marcadas</translation>
    </message>
    <message>
        <source>Delete the Checked keys</source>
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
        <source>Show Keydetails</source>
        <translation>Mostrar detalles de la clave</translation>
    </message>
    <message>
        <source>Show Details for this Key</source>
        <translation>Mostrar los detalles de esta clave</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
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
        <source>Open Key</source>
        <translation>Abrir clave</translation>
    </message>
    <message>
        <source>Key Files</source>
        <translation>Archivos de clave</translation>
    </message>
    <message>
        <source>Export Key To File</source>
        <translation>Exportar clave a un archivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>No se puede escribir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Deleting Keys</source>
        <translation>Eliminar claves</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>E-Mailaddress::</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>KeySize (in Bit):</source>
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
        <source>Password: Strength
Weak -&gt; Strong</source>
        <translation>Seguridad de la contraseña:
Débil -&gt; Fuerte</translation>
    </message>
    <message>
        <source>Password Strength</source>
        <translation>Seguridad de la contraseña</translation>
    </message>
    <message>
        <source>  Name must contain at least five characters.  
</source>
        <translation>  El nombre debe tener al menos cinco caracteres.  
</translation>
    </message>
    <message>
        <source>  Name, E-Mailaddress, Comment and Password must not contain line breaks.  
</source>
        <translation>  El nombre, el correo electrónico, el comentario y la contraseña no deben contener saltos de línea.  
</translation>
    </message>
    <message>
        <source>  Password and Repeat don&apos;t match.  </source>
        <translation>  La contraseña y su repetición no coinciden.  </translation>
    </message>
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
        <source>Working...</source>
        <translation>Procesando...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>No se puede leer el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Export Keys Error</source>
        <translation>Error al exportar las claves</translation>
    </message>
    <message>
        <source>The keys could not be exported:
%1</source>
        <translation>No se pudieron exportar las claves:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) exported to the clipboard</source>
        <translation>
            <numerusform>%n clave exportada al portapapeles</numerusform>
            <numerusform>%n claves exportadas al portapapeles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) exported to %1</source>
        <translation>
            <numerusform>%n clave exportada a %1</numerusform>
            <numerusform>%n claves exportadas a %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No key selected</source>
        <translation>Ninguna clave seleccionada</translation>
    </message>
    <message>
        <source>No key ticked</source>
        <translation>Ninguna clave marcada</translation>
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
        <source>The action can not be undone.</source>
        <translation>Esta acción no se puede deshacer.</translation>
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

Export a backup of its secret key and keep it in a safe place: open the key&apos;s details (Show Keydetails) and choose &quot;Export Private Key&quot;.</source>
        <translation>Se ha generado el par de claves.

Huella digital:
%1

Exporte una copia de seguridad de su clave privada y guárdela en un lugar seguro: abra los detalles de la clave (Mostrar detalles de la clave) y elija «Exportar clave privada».</translation>
    </message>
    <message>
        <source>No Keys Selected</source>
        <translation>Ninguna clave seleccionada</translation>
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
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Iconsize</source>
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
        <source>Iconstyle</source>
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
        <source>Windowstate</source>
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
        <source>Save checked private keys on exit and restore them on next start.</source>
        <translation>Guardar las claves privadas marcadas al salir y restaurarlas en el próximo inicio.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Language change is applied after restarting program.</source>
        <translation>El cambio de idioma se aplicará al reiniciar el programa.</translation>
    </message>
    <message>
        <source>MIME-parsing (Experimental)</source>
        <translation>Análisis MIME (experimental)</translation>
    </message>
    <message>
        <source>Try to split attachments from PGP-MIME ecrypted messages.</source>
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
</context>
</TS>
