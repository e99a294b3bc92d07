<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>GnuPG %1 from this folder, GPGME %2</source>
        <translation>GnuPG %1 aus diesem Ordner, GPGME %2</translation>
    </message>
    <message>
        <source>GnuPG %1 from %2, GPGME %3</source>
        <translation>GnuPG %1 aus %2, GPGME %3</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Über </translation>
    </message>
    <message>
        <source>&lt;center&gt;This application allows simple encryption and decryption of text messages or files.&lt;br&gt;It&apos;s licensed under the GNU General Public License version 2.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Developer:&lt;/b&gt;&lt;br&gt;The sealpad developers&lt;br&gt;&lt;br&gt;&lt;b&gt;Translation:&lt;/b&gt;&lt;br&gt;The sealpad translators (pt_br, fr, ru, es)&lt;br&gt;&lt;br&gt;If you have any questions or suggestions, write to sealpad@example.org.&lt;br&gt;Or join the chat at xmpp:sealpad@conference.example.org&lt;/center&gt;</source>
        <translation>&lt;center&gt;Dieses Programm ermöglicht das einfache Ver- und Entschlüsseln von Textnachrichten oder Dateien.&lt;br&gt;Es steht unter der GNU General Public License Version 2.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Entwickler:&lt;/b&gt;&lt;br&gt;Die Entwickler von sealpad&lt;br&gt;&lt;br&gt;&lt;b&gt;Übersetzung:&lt;/b&gt;&lt;br&gt;Die Übersetzer von sealpad (pt_br, fr, ru, es)&lt;br&gt;&lt;br&gt;Fragen und Anregungen bitte an sealpad@example.org.&lt;br&gt;Oder kommen Sie in den Chat unter xmpp:sealpad@conference.example.org&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>AttachmentTableModel</name>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Content Type</source>
        <translation>Inhaltstyp</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
</context>
<context>
    <name>Attachments</name>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Save this file</source>
        <translation>Diese Datei speichern</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden:
%2.</translation>
    </message>
    <message>
        <source>Save All...</source>
        <translation>Alle speichern...</translation>
    </message>
    <message>
        <source>Save every file into a folder</source>
        <translation>Alle Dateien in einen Ordner speichern</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Alle Dateien speichern</translation>
    </message>
    <message>
        <source>The file %1 exists already. Replace it?</source>
        <translation>Die Datei %1 existiert bereits. Soll sie ersetzt werden?</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Open this file with the program the desktop chooses</source>
        <translation>Diese Datei mit dem Programm öffnen, das die Arbeitsumgebung wählt</translation>
    </message>
    <message>
        <source>Open Attached File</source>
        <translation>Angehängte Datei öffnen</translation>
    </message>
    <message>
        <source>%1 comes from a message. A file from a message can harm your computer, also when the message is signed by someone you know.

Open it with the program the desktop chooses?</source>
        <translation>%1 stammt aus einer Nachricht. Eine Datei aus einer Nachricht kann Ihrem Computer schaden, auch wenn die Nachricht von jemandem signiert ist, den Sie kennen.

Mit dem Programm öffnen, das die Arbeitsumgebung wählt?</translation>
    </message>
    <message>
        <source>No program was found that opens %1.</source>
        <translation>Es wurde kein Programm gefunden, das %1 öffnet.</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
</context>
<context>
    <name>Core::Context</name>
    <message>
        <source>GnuPG stopped responding and was ended.</source>
        <translation>GnuPG hat nicht mehr reagiert und wurde beendet.</translation>
    </message>
    <message>
        <source>The key database is locked by process %1 on the computer &quot;%2&quot;. If no program on that computer uses this folder any more, delete the file %3.</source>
        <translation>Die Schlüsseldatenbank ist durch den Prozess %1 auf dem Computer „%2“ gesperrt. Wenn kein Programm auf diesem Computer diesen Ordner mehr verwendet, löschen Sie die Datei %3.</translation>
    </message>
    <message>
        <source>The key database %1 cannot be read (%2). Restore it from a backup, or move it away to start with an empty one.</source>
        <translation>Die Schlüsseldatenbank %1 kann nicht gelesen werden (%2). Stellen Sie sie aus einer Sicherungskopie wieder her, oder verschieben Sie sie, um mit einer leeren Datenbank zu beginnen.</translation>
    </message>
    <message>
        <source>The key server %1 cannot be reached: nothing answers at its address, the network is down, or no secure connection could be made with it.</source>
        <translation>Der Schlüsselserver %1 ist nicht erreichbar: Unter seiner Adresse antwortet nichts, das Netzwerk ist nicht verfügbar, oder es ließ sich keine sichere Verbindung zu ihm herstellen.</translation>
    </message>
    <message>
        <source>The key server %1 cannot be reached: nothing answers at its address, or the network is down.</source>
        <translation>Der Schlüsselserver %1 ist nicht erreichbar: Unter seiner Adresse antwortet nichts, oder das Netzwerk ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The name of the key server %1 cannot be resolved: check its address in the settings, and the network connection.</source>
        <translation>Der Name des Schlüsselservers %1 lässt sich nicht auflösen: Prüfen Sie seine Adresse in den Einstellungen und die Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>The key server %1 did not answer in time, or its answer did not end: the operation was stopped, and nothing was changed.</source>
        <translation>Der Schlüsselserver %1 hat nicht rechtzeitig geantwortet, oder seine Antwort nahm kein Ende: Der Vorgang wurde abgebrochen, und nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The key server %1 sent an answer that holds no usable key data.</source>
        <translation>Der Schlüsselserver %1 hat eine Antwort ohne verwendbare Schlüsseldaten geschickt.</translation>
    </message>
    <message>
        <source>The key server %1 has no such key.</source>
        <translation>Der Schlüsselserver %1 hat keinen solchen Schlüssel.</translation>
    </message>
    <message>
        <source>The key server %1 could not be used: %2</source>
        <translation>Der Schlüsselserver %1 konnte nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no key server address: set one such as hkps://keys.openpgp.org in the settings.</source>
        <translation>„%1“ ist keine Schlüsselserver-Adresse: Geben Sie in den Einstellungen eine wie hkps://keys.openpgp.org an.</translation>
    </message>
    <message>
        <source>The key server cannot be set in %1: %2</source>
        <translation>Der Schlüsselserver kann nicht in %1 eingetragen werden: %2</translation>
    </message>
    <message>
        <source>The key server %1 knows no key for &quot;%2&quot;.</source>
        <translation>Der Schlüsselserver %1 kennt keinen Schlüssel für „%2“.</translation>
    </message>
</context>
<context>
    <name>Core::SelfCheck</name>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>%1: ok</source>
        <translation>%1: ok</translation>
    </message>
    <message>
        <source>%1: FAILED (%2)</source>
        <translation>%1: FEHLGESCHLAGEN (%2)</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>ohne Angabe eines Grundes</translation>
    </message>
    <message>
        <source>All checks passed.</source>
        <translation>Alle Prüfungen bestanden.</translation>
    </message>
    <message>
        <source>The check failed at: %1</source>
        <translation>Die Prüfung scheiterte bei: %1</translation>
    </message>
    <message>
        <source>Start GnuPG</source>
        <translation>GnuPG starten</translation>
    </message>
    <message>
        <source>GnuPG %1: %2 (%3)</source>
        <translation>GnuPG %1: %2 (%3)</translation>
    </message>
    <message>
        <source>from this folder</source>
        <translation>aus diesem Ordner</translation>
    </message>
    <message>
        <source>not from this folder</source>
        <translation>nicht aus diesem Ordner</translation>
    </message>
    <message>
        <source>Use the folder&apos;s GnuPG</source>
        <translation>GnuPG des Ordners verwenden</translation>
    </message>
    <message>
        <source>the folder carries GnuPG, but another one is in use</source>
        <translation>der Ordner enthält GnuPG, aber ein anderes ist in Gebrauch</translation>
    </message>
    <message>
        <source>Generate a Curve 25519 key</source>
        <translation>Einen Curve-25519-Schlüssel erzeugen</translation>
    </message>
    <message>
        <source>the new key cannot be found or cannot encrypt</source>
        <translation>der neue Schlüssel ist nicht auffindbar oder kann nicht verschlüsseln</translation>
    </message>
    <message>
        <source>GnuPG&apos;s agent: %1</source>
        <translation>Agent von GnuPG: %1</translation>
    </message>
    <message>
        <source>Use the folder&apos;s agent</source>
        <translation>Agent des Ordners verwenden</translation>
    </message>
    <message>
        <source>the agent is not the folder&apos;s</source>
        <translation>der Agent ist nicht der des Ordners</translation>
    </message>
    <message>
        <source>Encrypt and decrypt a text</source>
        <translation>Einen Text ver- und entschlüsseln</translation>
    </message>
    <message>
        <source>the decrypted text differs</source>
        <translation>der entschlüsselte Text weicht ab</translation>
    </message>
    <message>
        <source>Sign and verify the text</source>
        <translation>Den Text signieren und prüfen</translation>
    </message>
    <message>
        <source>the signature was not found good</source>
        <translation>die Signatur wurde nicht als gültig erkannt</translation>
    </message>
    <message>
        <source>the signed text differs</source>
        <translation>der signierte Text weicht ab</translation>
    </message>
    <message>
        <source>Stop the agent</source>
        <translation>Den Agenten beenden</translation>
    </message>
    <message>
        <source>gpgconf does not name the agent&apos;s socket</source>
        <translation>gpgconf nennt den Socket des Agenten nicht</translation>
    </message>
    <message>
        <source>its socket %1 is still there</source>
        <translation>sein Socket %1 ist noch vorhanden</translation>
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
        <translation>Eine vorübergehende Schlüsseldatenbank anlegen</translation>
    </message>
    <message>
        <source>Temporary key database: %1</source>
        <translation>Vorübergehende Schlüsseldatenbank: %1</translation>
    </message>
    <message>
        <source>Remove the temporary key database</source>
        <translation>Die vorübergehende Schlüsseldatenbank entfernen</translation>
    </message>
    <message>
        <source>%1 is still there</source>
        <translation>%1 ist noch vorhanden</translation>
    </message>
</context>
<context>
    <name>CryptoReport</name>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>abgelaufen</translation>
    </message>
    <message>
        <source>revoked</source>
        <translation>widerrufen</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>no encryption subkey</source>
        <translation>kein Unterschlüssel zum Verschlüsseln</translation>
    </message>
    <message>
        <source>its encryption subkeys are expired or revoked</source>
        <translation>seine Unterschlüssel zum Verschlüsseln sind abgelaufen oder widerrufen</translation>
    </message>
    <message>
        <source>Error encrypting</source>
        <translation>Fehler beim Verschlüsseln</translation>
    </message>
    <message>
        <source>Error decrypting</source>
        <translation>Fehler beim Entschlüsseln</translation>
    </message>
    <message>
        <source>A key that is not in the key database: %1</source>
        <translation>Ein Schlüssel, der nicht in der Schlüsseldatenbank ist: %1</translation>
    </message>
    <message>
        <source>%1, key ID %2: %3</source>
        <translation>%1, Schlüssel-ID %2: %3</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt;, key ID %3: %4</source>
        <translation>%1 &lt;%2&gt;, Schlüssel-ID %3: %4</translation>
    </message>
    <message>
        <source>Nothing has been encrypted: these keys cannot be used.</source>
        <translation>Es wurde nichts verschlüsselt: Diese Schlüssel können nicht verwendet werden.</translation>
    </message>
    <message>
        <source>a hidden recipient</source>
        <translation>ein verborgener Empfänger</translation>
    </message>
    <message>
        <source>There is no secret key for this message. It is encrypted for:</source>
        <translation>Für diese Nachricht gibt es keinen privaten Schlüssel. Sie ist verschlüsselt für:</translation>
    </message>
    <message>
        <source>The text is signed, not encrypted: there is nothing to decrypt.</source>
        <translation>Der Text ist signiert, nicht verschlüsselt: Es gibt nichts zu entschlüsseln.</translation>
    </message>
    <message>
        <source>The file is signed, not encrypted: there is nothing to decrypt.</source>
        <translation>Die Datei ist signiert, nicht verschlüsselt: Es gibt nichts zu entschlüsseln.</translation>
    </message>
    <message>
        <source>There is no encrypted message in the text.</source>
        <translation>Der Text enthält keine verschlüsselte Nachricht.</translation>
    </message>
    <message>
        <source>There is no encrypted message in the file.</source>
        <translation>Die Datei enthält keine verschlüsselte Nachricht.</translation>
    </message>
    <message>
        <source>No Signing Key</source>
        <translation>Kein Signaturschlüssel</translation>
    </message>
    <message>
        <source>No key to sign with is chosen. Choose one of your keys under &quot;Sign with&quot; in the main window or in the settings.</source>
        <translation>Es ist kein Schlüssel zum Signieren gewählt. Wählen Sie einen Ihrer Schlüssel unter „Signieren mit“ im Hauptfenster oder in den Einstellungen.</translation>
    </message>
</context>
<context>
    <name>DecryptCommand</name>
    <message>
        <source>Decrypting...</source>
        <translation>Entschlüsseln...</translation>
    </message>
    <message>
        <source>Unsupported algorithm</source>
        <translation>Nicht unterstützter Algorithmus</translation>
    </message>
</context>
<context>
    <name>DeleteCommand</name>
    <message>
        <source>Delete Keys</source>
        <translation>Schlüssel löschen</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Kein Schlüssel ist ausgewählt: Wählen Sie zuerst einen in der Liste aus.</translation>
    </message>
    <message>
        <source>The ticked keys are not the selected ones. Which keys do you want to delete?</source>
        <translation>Die angehakten Schlüssel sind nicht die ausgewählten. Welche Schlüssel möchten Sie löschen?</translation>
    </message>
    <message>
        <source>&amp;Ticked Keys</source>
        <translation>&amp;Angehakte Schlüssel</translation>
    </message>
    <message>
        <source>&amp;Selected Keys</source>
        <translation>Aus&amp;gewählte Schlüssel</translation>
    </message>
    <message>
        <source>No key is ticked: deleting the selected keys.</source>
        <translation>Kein Schlüssel ist angehakt: Die ausgewählten Schlüssel werden gelöscht.</translation>
    </message>
    <message>
        <source>No key is ticked: tick the boxes of the keys to delete.</source>
        <translation>Kein Schlüssel ist angehakt: Haken Sie die Kästchen der zu löschenden Schlüssel an.</translation>
    </message>
    <message>
        <source>, with its secret key</source>
        <translation>, mit privatem Schlüssel</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete these %1 keys? Each of them is listed below.</source>
        <translation>Möchten Sie diese %1 Schlüssel wirklich löschen? Jeder von ihnen ist unten aufgeführt.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete these keys?

%1</source>
        <translation>Möchten Sie diese Schlüssel wirklich löschen?

%1</translation>
    </message>
    <message>
        <source>Secret keys are deleted too and cannot be recovered without a backup.</source>
        <translation>Auch private Schlüssel werden gelöscht und lassen sich ohne Sicherungskopie nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>The action cannot be undone.</source>
        <translation>Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Löschen...</translation>
    </message>
</context>
<context>
    <name>EditorSession</name>
    <message>
        <source>The message names a character set that is not known here (%1); its text is shown as UTF-8.</source>
        <translation>Die Nachricht gibt einen Zeichensatz an, der hier nicht bekannt ist (%1); ihr Text wird als UTF-8 angezeigt.</translation>
    </message>
    <message>
        <source>The decrypted text is a MIME message: Split shows its text, and its files in the attachment list.</source>
        <translation>Der entschlüsselte Text ist eine MIME-Nachricht: Aufteilen zeigt ihren Text und ihre Dateien in der Anhangsliste.</translation>
    </message>
    <message>
        <source>Nothing could be split off the message.</source>
        <translation>Von der Nachricht ließ sich nichts abtrennen.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden:
%2.</translation>
    </message>
    <message>
        <source>Printing failed</source>
        <translation>Drucken fehlgeschlagen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Die Datei %1 kann nicht gelesen werden:
%2.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Datei geladen</translation>
    </message>
    <message>
        <source>File loaded (%1)</source>
        <translation>Datei geladen (%1)</translation>
    </message>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 mit BOM</translation>
    </message>
    <message>
        <source>Replace Encrypted File</source>
        <translation>Verschlüsselte Datei ersetzen</translation>
    </message>
    <message>
        <source>This file holds an encrypted message. Replace it with the decrypted text?</source>
        <translation>Diese Datei enthält eine verschlüsselte Nachricht. Soll sie durch den entschlüsselten Text ersetzt werden?</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>The text holds characters that %1 cannot store.
Save the file as UTF-8 instead?</source>
        <translation>Der Text enthält Zeichen, die sich in %1 nicht speichern lassen.
Die Datei stattdessen als UTF-8 speichern?</translation>
    </message>
    <message>
        <source>Saved &apos;%1&apos;</source>
        <translation>„%1“ gespeichert</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Das Dokument wurde geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
</context>
<context>
    <name>EncryptCommand</name>
    <message>
        <source>Encrypt</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>No recipient is ticked: tick the boxes of the recipients&apos; keys in the key list.</source>
        <translation>Kein Empfänger ist angehakt: Haken Sie in der Schlüsselliste die Kästchen der Schlüssel der Empfänger an.</translation>
    </message>
    <message>
        <source>No key is ticked: encrypting for the selected keys.</source>
        <translation>Kein Schlüssel ist angehakt: Es wird für die ausgewählten Schlüssel verschlüsselt.</translation>
    </message>
    <message>
        <source>Encrypting and signing...</source>
        <translation>Verschlüsseln und signieren...</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Verschlüsseln...</translation>
    </message>
</context>
<context>
    <name>ExpiryCommand</name>
    <message>
        <source>Change Expiry Date</source>
        <translation>Ablaufdatum ändern</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Kein Schlüssel ist ausgewählt: Wählen Sie zuerst einen in der Liste aus.</translation>
    </message>
    <message>
        <source>Only the expiry date of an own key pair can be changed.</source>
        <translation>Nur das Ablaufdatum eines eigenen Schlüsselpaars kann geändert werden.</translation>
    </message>
    <message>
        <source>Changing the expiry date...</source>
        <translation>Ablaufdatum wird geändert...</translation>
    </message>
    <message>
        <source>The expiry date could not be changed:
%1</source>
        <translation>Das Ablaufdatum konnte nicht geändert werden:
%1</translation>
    </message>
    <message>
        <source>The expiry date has been changed.</source>
        <translation>Das Ablaufdatum wurde geändert.</translation>
    </message>
</context>
<context>
    <name>ExpiryDialog</name>
    <message>
        <source>Change Expiry Date</source>
        <translation>Ablaufdatum ändern</translation>
    </message>
    <message>
        <source>Key: %1
Key ID: %2</source>
        <translation>Schlüssel: %1
Schlüssel-ID: %2</translation>
    </message>
    <message>
        <source>Never Expire</source>
        <translation>Läuft nie ab</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Export Keys Error</source>
        <translation>Fehler beim Exportieren der Schlüssel</translation>
    </message>
    <message>
        <source>No Keys Selected</source>
        <translation>Keine Schlüssel ausgewählt</translation>
    </message>
    <message>
        <source>Export Keys</source>
        <translation>Schlüssel exportieren</translation>
    </message>
    <message>
        <source>No key is ticked: tick the boxes of the keys to export.</source>
        <translation>Kein Schlüssel ist angehakt: Haken Sie die Kästchen der zu exportierenden Schlüssel an.</translation>
    </message>
    <message>
        <source>No key is ticked: exporting the selected keys.</source>
        <translation>Kein Schlüssel ist angehakt: Die ausgewählten Schlüssel werden exportiert.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>The keys could not be exported:
%1</source>
        <translation>Die Schlüssel konnten nicht exportiert werden:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) appended to the text</source>
        <translation>
            <numerusform>%n Schlüssel an den Text angehängt</numerusform>
            <numerusform>%n Schlüssel an den Text angehängt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) exported to the clipboard</source>
        <translation>
            <numerusform>%n Schlüssel in die Zwischenablage exportiert</numerusform>
            <numerusform>%n Schlüssel in die Zwischenablage exportiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Key To File</source>
        <translation>Schlüssel in Datei exportieren</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden:
%2.</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) exported to %1</source>
        <translation>
            <numerusform>%n Schlüssel nach %1 exportiert</numerusform>
            <numerusform>%n Schlüssel nach %1 exportiert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileCommand</name>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>No recipient is ticked: tick the boxes of the recipients&apos; keys.</source>
        <translation>Kein Empfänger ist angehakt: Haken Sie die Kästchen der Schlüssel der Empfänger an.</translation>
    </message>
    <message>
        <source>Encrypt / Decrypt File</source>
        <translation>Datei ver- oder entschlüsseln</translation>
    </message>
    <message>
        <source>There is no output file: enter the file to write to under Output.</source>
        <translation>Es ist keine Ausgabedatei angegeben: Geben Sie unter Ausgabe die Datei an, in die geschrieben werden soll.</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>Es ist ein Ordner</translation>
    </message>
    <message>
        <source>No such folder</source>
        <translation>Der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>The folder is read-only</source>
        <translation>Der Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden:
%2.</translation>
    </message>
    <message>
        <source>The file %1 exists. Replace it?</source>
        <translation>Die Datei %1 existiert bereits. Soll sie ersetzt werden?</translation>
    </message>
    <message>
        <source>Encrypting and signing...</source>
        <translation>Verschlüsseln und signieren...</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Verschlüsseln...</translation>
    </message>
    <message>
        <source>Unsupported algorithm</source>
        <translation>Nicht unterstützter Algorithmus</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Entschlüsseln...</translation>
    </message>
    <message>
        <source>Error signing</source>
        <translation>Fehler beim Signieren</translation>
    </message>
    <message>
        <source>Signing...</source>
        <translation>Signieren...</translation>
    </message>
    <message>
        <source>Error verifying</source>
        <translation>Fehler beim Prüfen der Signatur</translation>
    </message>
    <message>
        <source>There is no signature in the file.</source>
        <translation>Die Datei enthält keine Signatur.</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Prüfen...</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>couldn&apos;t open file: </source>
        <translation>Datei konnte nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Die Datei %1 kann nicht gelesen werden:
%2.</translation>
    </message>
    <message>
        <source>Decrypted into %1</source>
        <translation>In %1 entschlüsselt</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Import Key</source>
        <translation>Schlüssel importieren</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Die Datei %1 kann nicht gelesen werden:
%2.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>Die Datei %1 kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>FileEncryptionDialog</name>
    <message>
        <source>Encrypt / Decrypt File</source>
        <translation>Datei ver- oder entschlüsseln</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;Entschlüsseln</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Verschlüsseln</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Output saved to %1</source>
        <translation>Ausgabe in %1 gespeichert</translation>
    </message>
    <message>
        <source>&amp;Sign</source>
        <translation>&amp;Signieren</translation>
    </message>
    <message>
        <source>Verif&amp;y</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Sign with my key as well</source>
        <translation>Zusätzlich mit meinem Schlüssel signieren</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signatur</translation>
    </message>
    <message>
        <source>Signed file</source>
        <translation>Signierte Datei</translation>
    </message>
    <message>
        <source>&amp;Binary output instead of armoured text</source>
        <translation>&amp;Binäre Ausgabe statt ASCII-Text</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorherige</translation>
    </message>
    <message>
        <source>Find the previous place (Shift+F3)</source>
        <translation>Die vorherige Fundstelle suchen (Umschalt+F3)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>Find the next place (F3)</source>
        <translation>Die nächste Fundstelle suchen (F3)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>Die Suchleiste schließen (Esc)</translation>
    </message>
</context>
<context>
    <name>GpgWin</name>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Eine vorhandene Datei öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the current file</source>
        <translation>Die aktuelle Datei speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>Save the current file as...</source>
        <translation>Die aktuelle Datei unter einem anderen Namen speichern...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Dokument drucken</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo Last Edit Action</source>
        <translation>Die letzte Bearbeitung rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste Text From Clipboard</source>
        <translation>Text aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut the current selection&apos;s contents to the clipboard</source>
        <translation>Die aktuelle Auswahl ausschneiden und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the current selection&apos;s contents to the clipboard</source>
        <translation>Die aktuelle Auswahl in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>Select the whole text</source>
        <translation>Den gesamten Text markieren</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>Ein&amp;stellungen</translation>
    </message>
    <message>
        <source>Open settings dialog</source>
        <translation>Den Einstellungsdialog öffnen</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Verschlüsseln</translation>
    </message>
    <message>
        <source>Encrypt Message</source>
        <translation>Nachricht verschlüsseln</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;Entschlüsseln</translation>
    </message>
    <message>
        <source>Decrypt Message</source>
        <translation>Nachricht entschlüsseln</translation>
    </message>
    <message>
        <source>&amp;File Encryption</source>
        <translation>&amp;Dateiverschlüsselung</translation>
    </message>
    <message>
        <source>Encrypt/Decrypt File</source>
        <translation>Datei ver- oder entschlüsseln</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Import New Key From File</source>
        <translation>Neuen Schlüssel aus einer Datei importieren</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>Import New Key From Editor</source>
        <translation>Neuen Schlüssel aus dem Editor importieren</translation>
    </message>
    <message>
        <source>&amp;Clipboard</source>
        <translation>&amp;Zwischenablage</translation>
    </message>
    <message>
        <source>Import New Key From Clipboard</source>
        <translation>Neuen Schlüssel aus der Zwischenablage importieren</translation>
    </message>
    <message>
        <source>Key Management</source>
        <translation>Schlüsselverwaltung</translation>
    </message>
    <message>
        <source>Open Key Management</source>
        <translation>Die Schlüsselverwaltung öffnen</translation>
    </message>
    <message>
        <source>Import Key</source>
        <translation>Schlüssel importieren</translation>
    </message>
    <message>
        <source>Open Import New Key Dialog</source>
        <translation>Den Dialog zum Importieren neuer Schlüssel öffnen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Informationen über das Programm anzeigen</translation>
    </message>
    <message>
        <source>Append Selected Key(s) To Text</source>
        <translation>Ausgewählte Schlüssel an den Text anhängen</translation>
    </message>
    <message>
        <source>Append The Selected Keys To Text in Editor</source>
        <translation>Die ausgewählten Schlüssel an den Text im Editor anhängen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Crypt</source>
        <translation>&amp;Verschlüsselung</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Schlüssel</translation>
    </message>
    <message>
        <source>&amp;Import Key From...</source>
        <translation>Schlüssel &amp;importieren aus...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Crypt</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Encrypt for:</source>
        <translation>Verschlüsseln für:</translation>
    </message>
    <message>
        <source>Attached files:</source>
        <translation>Angehängte Dateien:</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Key Database</source>
        <translation>Schlüsseldatenbank</translation>
    </message>
    <message>
        <source>The keys cannot be listed:
%1</source>
        <translation>Die Schlüssel können nicht aufgelistet werden:
%1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo the Last Undone Edit</source>
        <translation>Die zuletzt rückgängig gemachte Bearbeitung wiederherstellen</translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation>S&amp;uchen...</translation>
    </message>
    <message>
        <source>Find a Text in the Editor</source>
        <translation>Einen Text im Editor suchen</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Nächste Fundstelle</translation>
    </message>
    <message>
        <source>Find the Next Place of the Text</source>
        <translation>Die nächste Fundstelle des Textes suchen</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>&amp;Vorherige Fundstelle</translation>
    </message>
    <message>
        <source>Find the Previous Place of the Text</source>
        <translation>Die vorherige Fundstelle des Textes suchen</translation>
    </message>
    <message>
        <source>&amp;Sign</source>
        <translation>&amp;Signieren</translation>
    </message>
    <message>
        <source>Sign the text with your key; it stays readable</source>
        <translation>Den Text mit Ihrem Schlüssel signieren; er bleibt lesbar</translation>
    </message>
    <message>
        <source>Encrypt and Si&amp;gn</source>
        <translation>Verschlüsseln und si&amp;gnieren</translation>
    </message>
    <message>
        <source>Encrypt the text for the ticked keys and sign it</source>
        <translation>Den Text für die angehakten Schlüssel verschlüsseln und signieren</translation>
    </message>
    <message>
        <source>Verif&amp;y</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Check the signatures of a signed text</source>
        <translation>Die Signaturen eines signierten Textes prüfen</translation>
    </message>
    <message>
        <source>&amp;Generate Key Pair...</source>
        <translation>Schlüsselpaar &amp;erzeugen...</translation>
    </message>
    <message>
        <source>Generate a New Key Pair of Your Own</source>
        <translation>Ein neues eigenes Schlüsselpaar erzeugen</translation>
    </message>
    <message>
        <source>Sign with:</source>
        <translation>Signieren mit:</translation>
    </message>
    <message>
        <source>Message Too Large</source>
        <translation>Nachricht zu groß</translation>
    </message>
    <message>
        <source>The decrypted message is larger than %1 MiB, the most the editor takes. The editor keeps its text.

Decrypt the message into a file instead?</source>
        <translation>Die entschlüsselte Nachricht ist größer als %1 MiB, das Maximum, das der Editor aufnimmt. Der Editor behält seinen Text.

Die Nachricht stattdessen in eine Datei entschlüsseln?</translation>
    </message>
    <message>
        <source>Binary Data</source>
        <translation>Binärdaten</translation>
    </message>
    <message>
        <source>The decrypted message holds binary data, which the editor cannot show. The editor keeps its text.

Save the data to a file?</source>
        <translation>Die entschlüsselte Nachricht enthält Binärdaten, die der Editor nicht anzeigen kann. Der Editor behält seinen Text.

Die Daten in einer Datei speichern?</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>Benutzer&amp;handbuch</translation>
    </message>
    <message>
        <source>Show the user guide</source>
        <translation>Das Benutzerhandbuch anzeigen</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Aufteilen</translation>
    </message>
    <message>
        <source>&amp;Look Up on Key Server...</source>
        <translation>Auf Schlüsselserver s&amp;uchen...</translation>
    </message>
    <message>
        <source>Find keys on the key server and import them</source>
        <translation>Schlüssel auf dem Schlüsselserver finden und importieren</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Go back (%1)</source>
        <translation>Zurück (%1)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>Go forward (%1)</source>
        <translation>Vorwärts (%1)</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Anfang</translation>
    </message>
    <message>
        <source>Go to the start of the guide (%1)</source>
        <translation>Zum Anfang des Handbuchs (%1)</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find a text in the guide (%1)</source>
        <translation>Einen Text im Handbuch suchen (%1)</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>The user guide %1 is missing.</source>
        <translation>Das Benutzerhandbuch %1 fehlt.</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Link öffnen</translation>
    </message>
    <message>
        <source>This link leads out of the guide, to:

%1

Open it with the desktop&apos;s program for it?</source>
        <translation>Dieser Link führt aus dem Handbuch hinaus, zu:

%1

Mit dem Programm öffnen, das der Desktop dafür vorsieht?</translation>
    </message>
    <message>
        <source>No program to show %1 was found</source>
        <translation>Es wurde kein Programm gefunden, das %1 anzeigen kann</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Import Key</source>
        <translation>Schlüssel importieren</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Die Datei %1 kann nicht gelesen werden:
%2.</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importieren...</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) imported or changed</source>
        <translation>
            <numerusform>%n Schlüssel importiert oder geändert</numerusform>
            <numerusform>%n Schlüssel importiert oder geändert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>Keys found: %1</source>
        <translation>Gefundene Schlüssel: %1</translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation>Importiert: %1</translation>
    </message>
    <message>
        <source>Unchanged: %1</source>
        <translation>Unverändert: %1</translation>
    </message>
    <message>
        <source>Secret keys imported: %1</source>
        <translation>Importierte private Schlüssel: %1</translation>
    </message>
    <message>
        <source>New user ids: %1</source>
        <translation>Neue Benutzer-IDs: %1</translation>
    </message>
    <message>
        <source>New subkeys: %1</source>
        <translation>Neue Unterschlüssel: %1</translation>
    </message>
    <message>
        <source>New signatures: %1</source>
        <translation>Neue Signaturen: %1</translation>
    </message>
    <message>
        <source>New revocations: %1</source>
        <translation>Neue Widerrufe: %1</translation>
    </message>
    <message>
        <source>Secret keys unchanged: %1</source>
        <translation>Unveränderte private Schlüssel: %1</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Nicht importiert: %1</translation>
    </message>
    <message>
        <source>The keys could not be imported:
%1</source>
        <translation>Die Schlüssel konnten nicht importiert werden:
%1</translation>
    </message>
    <message>
        <source>GnuPG found no key in the input: nothing was imported.</source>
        <translation>GnuPG hat in der Eingabe keinen Schlüssel gefunden: Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Import Key</source>
        <translation>Schlüssel importieren</translation>
    </message>
    <message>
        <source>New: %1</source>
        <translation>Neu: %1</translation>
    </message>
    <message>
        <source>Updated: %1</source>
        <translation>Aktualisiert: %1</translation>
    </message>
    <message>
        <source>, with its secret key</source>
        <translation>, mit privatem Schlüssel</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer Schlüssel</numerusform>
            <numerusform>und %n weitere Schlüssel</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportSourceDialog</name>
    <message>
        <source>Import Key</source>
        <translation>Schlüssel importieren</translation>
    </message>
    <message>
        <source>Import Key From...</source>
        <translation>Schlüssel importieren aus...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>&amp;Clipboard</source>
        <translation>&amp;Zwischenablage</translation>
    </message>
</context>
<context>
    <name>JobProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>JobSlot</name>
    <message>
        <source>Please Wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Another operation is still running. Try again when it has finished.</source>
        <translation>Ein anderer Vorgang läuft noch. Versuchen Sie es erneut, wenn er beendet ist.</translation>
    </message>
</context>
<context>
    <name>KeyDetailsDialog</name>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Owner details</source>
        <translation>Angaben zum Inhaber</translation>
    </message>
    <message>
        <source>Key details</source>
        <translation>Angaben zum Schlüssel</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Fingerabdruck</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>E-Mail Address:</source>
        <translation>E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Key size:</source>
        <translation>Schlüssellänge:</translation>
    </message>
    <message>
        <source>Expires on: </source>
        <translation>Läuft ab am: </translation>
    </message>
    <message>
        <source>Created on: </source>
        <translation>Erstellt am: </translation>
    </message>
    <message>
        <source>Algorithm: </source>
        <translation>Algorithmus: </translation>
    </message>
    <message>
        <source>Private Key</source>
        <translation>Privater Schlüssel</translation>
    </message>
    <message>
        <source>Export Private Key</source>
        <translation>Privaten Schlüssel exportieren</translation>
    </message>
    <message>
        <source>Key Details</source>
        <translation>Schlüsseldetails</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>undefiniert</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>marginal</source>
        <translation>marginal</translation>
    </message>
    <message>
        <source>full</source>
        <translation>vollständig</translation>
    </message>
    <message>
        <source>ultimate</source>
        <translation>ultimativ</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>revoked</source>
        <translation>widerrufen</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>ungültig</translation>
    </message>
    <message>
        <source>sign</source>
        <translation>signieren</translation>
    </message>
    <message>
        <source>certify</source>
        <translation>beglaubigen</translation>
    </message>
    <message>
        <source>encrypt</source>
        <translation>verschlüsseln</translation>
    </message>
    <message>
        <source>authenticate</source>
        <translation>authentisieren</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>abgelaufen</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>gültig</translation>
    </message>
    <message>
        <source>Owner trust:</source>
        <translation>Vertrauen in den Inhaber:</translation>
    </message>
    <message>
        <source>User IDs</source>
        <translation>Benutzer-IDs</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Gültigkeit</translation>
    </message>
    <message>
        <source>Subkeys</source>
        <translation>Unterschlüssel</translation>
    </message>
    <message>
        <source>Key ID</source>
        <translation>Schlüssel-ID</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithmus</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Verwendung</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Läuft ab</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>KeyFileDialog</name>
    <message>
        <source>Key Files</source>
        <translation>Schlüsseldateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Open Key</source>
        <translation>Schlüssel öffnen</translation>
    </message>
    <message>
        <source>Export Key To File</source>
        <translation>Schlüssel in Datei exportieren</translation>
    </message>
</context>
<context>
    <name>KeyGenCommand</name>
    <message>
        <source>Generating Key...</source>
        <translation>Schlüssel wird erzeugt...</translation>
    </message>
    <message>
        <source>Collecting random data for key generation.
 This may take a while.
 To speed up the process use your computer
 (e.g. browse the net, listen to music,...)</source>
        <translation>Für die Schlüsselerzeugung werden Zufallsdaten gesammelt.
 Das kann eine Weile dauern.
 Sie können den Vorgang beschleunigen, indem Sie den Computer benutzen
 (z. B. im Internet surfen, Musik hören, ...)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Generate Key</source>
        <translation>Schlüssel erzeugen</translation>
    </message>
    <message>
        <source>The key could not be generated:
%1</source>
        <translation>Der Schlüssel konnte nicht erzeugt werden:
%1</translation>
    </message>
    <message>
        <source>The key pair has been generated.

Fingerprint:
%1

Export a backup of its secret key and keep it in a safe place: open the key&apos;s details (Show Key Details) and choose &quot;Export Private Key&quot;.</source>
        <translation>Das Schlüsselpaar wurde erzeugt.

Fingerabdruck:
%1

Exportieren Sie eine Sicherungskopie seines privaten Schlüssels und bewahren Sie sie an einem sicheren Ort auf: Öffnen Sie die Details des Schlüssels (Schlüsseldetails anzeigen) und wählen Sie „Privaten Schlüssel exportieren“.</translation>
    </message>
</context>
<context>
    <name>KeyGenDialog</name>
    <message>
        <source>Generate Key</source>
        <translation>Schlüssel erzeugen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>E-Mail Address:</source>
        <translation>E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Key Size (in Bits):</source>
        <translation>Schlüssellänge (in Bit):</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Repeat Password:</source>
        <translation>Passwort wiederholen:</translation>
    </message>
    <message>
        <source>Expiration Date:</source>
        <translation>Ablaufdatum:</translation>
    </message>
    <message>
        <source>Never Expire</source>
        <translation>Läuft nie ab</translation>
    </message>
    <message>
        <source>Password Strength:
Weak -&gt; Strong</source>
        <translation>Passwortstärke:
Schwach -&gt; Stark</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algorithmus:</translation>
    </message>
    <message>
        <source>Curve 25519 (recommended)</source>
        <translation>Curve 25519 (empfohlen)</translation>
    </message>
    <message>
        <source>RSA</source>
        <translation>RSA</translation>
    </message>
    <message>
        <source>DSA and ElGamal (old)</source>
        <translation>DSA und ElGamal (veraltet)</translation>
    </message>
    <message>
        <source>Password Strength</source>
        <translation>Passwortstärke</translation>
    </message>
    <message>
        <source>You have entered no password. The secret key will be stored without protection: anyone who gets a copy of it can use it.

Generate the key without a password?</source>
        <translation>Sie haben kein Passwort eingegeben. Der private Schlüssel wird ungeschützt gespeichert: Jeder, der eine Kopie davon erhält, kann ihn verwenden.

Den Schlüssel ohne Passwort erzeugen?</translation>
    </message>
</context>
<context>
    <name>KeyHint</name>
    <message>
        <source>There are no keys yet. Generate a key pair of your own to receive encrypted messages, and import the public keys of the people you write to.</source>
        <translation>Es sind noch keine Schlüssel vorhanden. Erzeugen Sie ein eigenes Schlüsselpaar, um verschlüsselte Nachrichten zu empfangen, und importieren Sie die öffentlichen Schlüssel der Personen, denen Sie schreiben.</translation>
    </message>
    <message>
        <source>&amp;Generate Key Pair</source>
        <translation>Schlüsselpaar &amp;erzeugen</translation>
    </message>
    <message>
        <source>&amp;Import Key</source>
        <translation>Schlüssel &amp;importieren</translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Search by name, e-mail or key ID</source>
        <translation>Nach Name, E-Mail oder Schlüssel-ID suchen</translation>
    </message>
    <message>
        <source>Key ID</source>
        <translation>Schlüssel-ID</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Gültigkeit</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Läuft ab</translation>
    </message>
</context>
<context>
    <name>KeyMgmt</name>
    <message>
        <source>Key Management</source>
        <translation>Schlüsselverwaltung</translation>
    </message>
    <message>
        <source>&amp;Close Key Management</source>
        <translation>Schlüsselverwaltung &amp;schließen</translation>
    </message>
    <message>
        <source>Close Key Management</source>
        <translation>Die Schlüsselverwaltung schließen</translation>
    </message>
    <message>
        <source>Import From &amp;File</source>
        <translation>Aus &amp;Datei importieren</translation>
    </message>
    <message>
        <source>Import New Key From File</source>
        <translation>Neuen Schlüssel aus einer Datei importieren</translation>
    </message>
    <message>
        <source>Import From &amp;Clipboard</source>
        <translation>Aus &amp;Zwischenablage importieren</translation>
    </message>
    <message>
        <source>Import New Key From Clipboard</source>
        <translation>Neuen Schlüssel aus der Zwischenablage importieren</translation>
    </message>
    <message>
        <source>Export To &amp;Clipboard</source>
        <translation>In Zwischenablage e&amp;xportieren</translation>
    </message>
    <message>
        <source>Export Selected Key(s) To Clipboard</source>
        <translation>Die ausgewählten Schlüssel in die Zwischenablage exportieren</translation>
    </message>
    <message>
        <source>Export To &amp;File</source>
        <translation>In Datei &amp;exportieren</translation>
    </message>
    <message>
        <source>Export Selected Key(s) To File</source>
        <translation>Die ausgewählten Schlüssel in eine Datei exportieren</translation>
    </message>
    <message>
        <source>Delete Selected Key(s)</source>
        <translation>Ausgewählte Schlüssel löschen</translation>
    </message>
    <message>
        <source>Delete the selected keys</source>
        <translation>Die ausgewählten Schlüssel löschen</translation>
    </message>
    <message>
        <source>Delete Checked Key(s)</source>
        <translation>Angehakte Schlüssel löschen</translation>
    </message>
    <message>
        <source>Delete the checked keys</source>
        <translation>Die angehakten Schlüssel löschen</translation>
    </message>
    <message>
        <source>Generate Key</source>
        <translation>Schlüssel erzeugen</translation>
    </message>
    <message>
        <source>Generate New Key</source>
        <translation>Einen neuen Schlüssel erzeugen</translation>
    </message>
    <message>
        <source>Show Key Details</source>
        <translation>Schlüsseldetails anzeigen</translation>
    </message>
    <message>
        <source>Show Details for this Key</source>
        <translation>Die Details dieses Schlüssels anzeigen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Key</source>
        <translation>&amp;Schlüssel</translation>
    </message>
    <message>
        <source>Crypt</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>Change Expir&amp;y Date...</source>
        <translation>&amp;Ablaufdatum ändern...</translation>
    </message>
    <message>
        <source>Change the expiry date of the selected key pair</source>
        <translation>Das Ablaufdatum des ausgewählten Schlüsselpaars ändern</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>&amp;Look Up on Key Server...</source>
        <translation>Auf Schlüsselserver s&amp;uchen...</translation>
    </message>
    <message>
        <source>Find keys on the key server and import them</source>
        <translation>Schlüssel auf dem Schlüsselserver finden und importieren</translation>
    </message>
    <message>
        <source>&amp;Refresh Keys from Key Server</source>
        <translation>Vom Schlüsselserver a&amp;ktualisieren</translation>
    </message>
    <message>
        <source>Fetch the selected keys (or all) again, with their revocations and new expiry dates</source>
        <translation>Die ausgewählten (oder alle) Schlüssel neu abrufen, mit ihren Widerrufen und neuen Ablaufdaten</translation>
    </message>
    <message>
        <source>Send to Key &amp;Server...</source>
        <translation>An Schlüssel&amp;server senden...</translation>
    </message>
    <message>
        <source>Publish the selected own public key on the key server</source>
        <translation>Den ausgewählten eigenen öffentlichen Schlüssel auf dem Schlüsselserver veröffentlichen</translation>
    </message>
</context>
<context>
    <name>KeyParameters</name>
    <message>
        <source>  Name must not be empty.  
</source>
        <translation>  Der Name darf nicht leer sein.  
</translation>
    </message>
    <message>
        <source>  Name, E-Mail Address, Comment and Password must not contain line breaks.  
</source>
        <translation>  Name, E-Mail-Adresse, Kommentar und Passwort dürfen keine Zeilenumbrüche enthalten.  
</translation>
    </message>
    <message>
        <source>  Name, E-Mail Address and Comment must not contain control characters.  
</source>
        <translation>  Name, E-Mail-Adresse und Kommentar dürfen keine Steuerzeichen enthalten.  
</translation>
    </message>
    <message>
        <source>  Name, E-Mail Address and Comment must not begin or end with a space.  
</source>
        <translation>  Name, E-Mail-Adresse und Kommentar dürfen nicht mit einem Leerzeichen beginnen oder enden.  
</translation>
    </message>
    <message>
        <source>  Name and Comment must not contain the characters &lt; &gt; ( ).  
</source>
        <translation>  Name und Kommentar dürfen die Zeichen &lt; &gt; ( ) nicht enthalten.  
</translation>
    </message>
    <message>
        <source>  The e-mail address must look like name@example.org.  
</source>
        <translation>  Die E-Mail-Adresse muss die Form name@example.org haben.  
</translation>
    </message>
    <message>
        <source>  Password and Repeat don&apos;t match.  </source>
        <translation>  Passwort und Wiederholung stimmen nicht überein.  </translation>
    </message>
</context>
<context>
    <name>KeyServerDialog</name>
    <message>
        <source>Look Up on Key Server</source>
        <translation>Auf Schlüsselserver suchen</translation>
    </message>
    <message>
        <source>Key server: %1</source>
        <translation>Schlüsselserver: %1</translation>
    </message>
    <message>
        <source>Name, mail address, key ID or fingerprint</source>
        <translation>Name, E-Mail-Adresse, Schlüssel-ID oder Fingerabdruck</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>User IDs</source>
        <translation>Benutzer-IDs</translation>
    </message>
    <message>
        <source>Key ID</source>
        <translation>Schlüssel-ID</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithmus</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>The program asks the key server only when you search.</source>
        <translation>Das Programm fragt den Schlüsselserver nur, wenn Sie suchen.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Asking %1...</source>
        <translation>%1 wird gefragt...</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>The search was stopped.</source>
        <translation>Die Suche wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The key server found more than %1 keys; the first %1 are shown. Search for something more precise.</source>
        <translation>Der Schlüsselserver hat mehr als %1 Schlüssel gefunden; die ersten %1 werden gezeigt. Suchen Sie genauer.</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) found. Select the keys to import.</source>
        <translation>
            <numerusform>%n Schlüssel gefunden. Wählen Sie die zu importierenden Schlüssel aus.</numerusform>
            <numerusform>%n Schlüssel gefunden. Wählen Sie die zu importierenden Schlüssel aus.</numerusform>
        </translation>
    </message>
    <message>
        <source>revoked</source>
        <translation>widerrufen</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>abgelaufen</translation>
    </message>
</context>
<context>
    <name>KeyServerReport</name>
    <message>
        <source>Revoked: %1. It can no longer be used.</source>
        <translation>Widerrufen: %1. Er kann nicht mehr verwendet werden.</translation>
    </message>
    <message>
        <source>New expiry date of %1: %2</source>
        <translation>Neues Ablaufdatum von %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n new subkey(s).</source>
        <translation>
            <numerusform>%1 hat %n neuen Unterschlüssel.</numerusform>
            <numerusform>%1 hat %n neue Unterschlüssel.</numerusform>
        </translation>
    </message>
    <message>
        <source>The key server has nothing new for these keys.</source>
        <translation>Der Schlüsselserver hat nichts Neues für diese Schlüssel.</translation>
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
        <translation>Dieser Schlüssel wurde widerrufen.</translation>
    </message>
    <message>
        <source>This key has expired.</source>
        <translation>Dieser Schlüssel ist abgelaufen.</translation>
    </message>
    <message>
        <source>This key has been disabled.</source>
        <translation>Dieser Schlüssel wurde deaktiviert.</translation>
    </message>
    <message>
        <source>This key is invalid.</source>
        <translation>Dieser Schlüssel ist ungültig.</translation>
    </message>
    <message>
        <source>This key has no usable encryption subkey.</source>
        <translation>Dieser Schlüssel hat keinen verwendbaren Unterschlüssel zum Verschlüsseln.</translation>
    </message>
    <message>
        <source>revoked</source>
        <translation>widerrufen</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>abgelaufen</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>ungültig</translation>
    </message>
    <message>
        <source>cannot encrypt</source>
        <translation>kann nicht verschlüsseln</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>gültig</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>%1 (soon)</source>
        <translation>%1 (bald)</translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>Schlüssel-ID: %1</translation>
    </message>
    <message>
        <source>This key expires on %1.</source>
        <translation>Dieser Schlüssel läuft am %1 ab.</translation>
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
        <translation>Schlüssel werden von %1 abgerufen...</translation>
    </message>
    <message>
        <source>Look Up on Key Server</source>
        <translation>Auf Schlüsselserver suchen</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) imported or changed</source>
        <translation>
            <numerusform>%n Schlüssel importiert oder geändert</numerusform>
            <numerusform>%n Schlüssel importiert oder geändert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PassphrasePrompt</name>
    <message>
        <source>Wrong password.</source>
        <translation>Falsches Passwort.</translation>
    </message>
    <message>
        <source>The message is encrypted with a password, not for a key.</source>
        <translation>Die Nachricht ist mit einem Passwort verschlüsselt, nicht für einen Schlüssel.</translation>
    </message>
    <message>
        <source>Enter the password to decrypt it:</source>
        <translation>Geben Sie das Passwort ein, um sie zu entschlüsseln:</translation>
    </message>
    <message>
        <source>Enter the password of this key to decrypt the message:</source>
        <translation>Geben Sie das Passwort dieses Schlüssels ein, um die Nachricht zu entschlüsseln:</translation>
    </message>
    <message>
        <source>Enter the password of this key to export its secret key:</source>
        <translation>Geben Sie das Passwort dieses Schlüssels ein, um seinen privaten Schlüssel zu exportieren:</translation>
    </message>
    <message>
        <source>Enter the password of this key:</source>
        <translation>Geben Sie das Passwort dieses Schlüssels ein:</translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>Schlüssel-ID: %1</translation>
    </message>
    <message>
        <source>Key ID: %1 (subkey %2)</source>
        <translation>Schlüssel-ID: %1 (Unterschlüssel %2)</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Enter the password of this key to sign the message:</source>
        <translation>Geben Sie das Passwort dieses Schlüssels ein, um die Nachricht zu signieren:</translation>
    </message>
    <message>
        <source>Enter the password of this key to change its expiry date:</source>
        <translation>Geben Sie das Passwort dieses Schlüssels ein, um sein Ablaufdatum zu ändern:</translation>
    </message>
</context>
<context>
    <name>PublishCommand</name>
    <message>
        <source>Send to Key Server</source>
        <translation>An Schlüsselserver senden</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Kein Schlüssel ist ausgewählt: Wählen Sie zuerst einen in der Liste aus.</translation>
    </message>
    <message>
        <source>Only an own key can be sent to the key server.</source>
        <translation>Nur ein eigener Schlüssel kann an den Schlüsselserver gesendet werden.</translation>
    </message>
    <message>
        <source>Publish the public key %1 on %2?

Publishing cannot be undone: key servers keep a key and pass it on to each other, and it cannot be removed from them again. Anyone can then find its user ids and mail addresses.</source>
        <translation>Den öffentlichen Schlüssel %1 auf %2 veröffentlichen?

Das Veröffentlichen lässt sich nicht rückgängig machen: Schlüsselserver behalten einen Schlüssel, geben ihn untereinander weiter, und er kann dort nicht wieder entfernt werden. Jeder kann dann seine Benutzerkennungen und E-Mail-Adressen finden.</translation>
    </message>
    <message>
        <source>Sending the key to %1...</source>
        <translation>Schlüssel wird an %1 gesendet...</translation>
    </message>
    <message>
        <source>The key was not sent:
%1</source>
        <translation>Der Schlüssel wurde nicht gesendet:
%1</translation>
    </message>
    <message>
        <source>The key %1 has been sent to %2.</source>
        <translation>Der Schlüssel %1 wurde an %2 gesendet.</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>RecheckCommand</name>
    <message>
        <source>Verifying...</source>
        <translation>Prüfen...</translation>
    </message>
</context>
<context>
    <name>RefreshCommand</name>
    <message>
        <source>Refresh Keys from Key Server</source>
        <translation>Vom Schlüsselserver aktualisieren</translation>
    </message>
    <message>
        <source>The key database holds no key to refresh.</source>
        <translation>Die Schlüsseldatenbank enthält keinen Schlüssel zum Aktualisieren.</translation>
    </message>
    <message numerus="yes">
        <source>No key is selected. Refresh all %n key(s) from %1?</source>
        <translation>
            <numerusform>Kein Schlüssel ist ausgewählt. Den %n Schlüssel von %1 aktualisieren?</numerusform>
            <numerusform>Kein Schlüssel ist ausgewählt. Alle %n Schlüssel von %1 aktualisieren?</numerusform>
        </translation>
    </message>
    <message>
        <source>Refreshing keys from %1...</source>
        <translation>Schlüssel werden von %1 aktualisiert...</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) changed</source>
        <translation>
            <numerusform>%n Schlüssel geändert</numerusform>
            <numerusform>%n Schlüssel geändert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Die Datei ist größer als %1 MiB.</translation>
    </message>
</context>
<context>
    <name>SecretExportCommand</name>
    <message>
        <source>Export Private Key</source>
        <translation>Privaten Schlüssel exportieren</translation>
    </message>
    <message>
        <source>You are about to export your private key.
This is NOT your public key, so don&apos;t give it away.
Make sure you keep it safe.</source>
        <translation>Sie sind dabei, Ihren privaten Schlüssel zu exportieren.
Das ist NICHT Ihr öffentlicher Schlüssel, geben Sie ihn also nicht weiter.
Bewahren Sie ihn sicher auf.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>The private key could not be exported.
No file has been written.</source>
        <translation>Der private Schlüssel konnte nicht exportiert werden.
Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden:
%2.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Icon Size</source>
        <translation>Symbolgröße</translation>
    </message>
    <message>
        <source>small</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>large</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>Icon Style</source>
        <translation>Symbolstil</translation>
    </message>
    <message>
        <source>just text</source>
        <translation>nur Text</translation>
    </message>
    <message>
        <source>just icons</source>
        <translation>nur Symbole</translation>
    </message>
    <message>
        <source>text and icons</source>
        <translation>Text und Symbole</translation>
    </message>
    <message>
        <source>Window State</source>
        <translation>Fensterzustand</translation>
    </message>
    <message>
        <source>Save window size and position on exit.</source>
        <translation>Fenstergröße und -position beim Beenden speichern.</translation>
    </message>
    <message>
        <source>Save Checked Keys</source>
        <translation>Angehakte Schlüssel speichern</translation>
    </message>
    <message>
        <source>Save the checked keys on exit and check them again at the next start.</source>
        <translation>Die angehakten Schlüssel beim Beenden speichern und beim nächsten Start wieder anhaken.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>A change of language takes effect at the next start of the program.</source>
        <translation>Eine geänderte Sprache gilt ab dem nächsten Programmstart.</translation>
    </message>
    <message>
        <source>Try to split attachments from PGP/MIME encrypted messages.</source>
        <translation>Anhänge aus PGP/MIME-verschlüsselten Nachrichten abtrennen (Versuch).</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Signing</source>
        <translation>Signieren</translation>
    </message>
    <message>
        <source>Sign with:</source>
        <translation>Signieren mit:</translation>
    </message>
    <message>
        <source>Also encrypt to my own key, so that I can read my messages again.</source>
        <translation>Auch für meinen eigenen Schlüssel verschlüsseln, damit ich meine Nachrichten später wieder lesen kann.</translation>
    </message>
    <message>
        <source>PGP/MIME Messages</source>
        <translation>PGP/MIME-Nachrichten</translation>
    </message>
    <message>
        <source>Key Server</source>
        <translation>Schlüsselserver</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no key server address. Enter one such as hkps://keys.openpgp.org, or leave the field empty for that one.</source>
        <translation>„%1“ ist keine Schlüsselserver-Adresse. Geben Sie eine wie hkps://keys.openpgp.org ein, oder lassen Sie das Feld leer für diese.</translation>
    </message>
    <message>
        <source>Contacted only by the key server commands, never by itself.</source>
        <translation>Wird nur von den Schlüsselserver-Befehlen angesprochen, nie von selbst.</translation>
    </message>
</context>
<context>
    <name>SignCommand</name>
    <message>
        <source>Signing...</source>
        <translation>Signieren...</translation>
    </message>
    <message>
        <source>Error signing</source>
        <translation>Fehler beim Signieren</translation>
    </message>
</context>
<context>
    <name>SignatureBar</name>
    <message>
        <source>a key without a user id</source>
        <translation>ein Schlüssel ohne Benutzer-ID</translation>
    </message>
    <message>
        <source>at an unknown time</source>
        <translation>Zeitpunkt unbekannt</translation>
    </message>
    <message>
        <source>Import Key From Clipboard</source>
        <translation>Schlüssel aus der Zwischenablage importieren</translation>
    </message>
    <message>
        <source>Import Key From File...</source>
        <translation>Schlüssel aus Datei importieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Hide the signature check</source>
        <translation>Die Signaturprüfung ausblenden</translation>
    </message>
    <message>
        <source>Good signature from %1, key ID %2, signed %3</source>
        <translation>Gültige Signatur von %1, Schlüssel-ID %2, signiert: %3</translation>
    </message>
    <message>
        <source>Good signature from %1, key ID %2, signed %3; the key is not certified: nothing confirms that it belongs to this person</source>
        <translation>Gültige Signatur von %1, Schlüssel-ID %2, signiert: %3; der Schlüssel ist nicht beglaubigt: Nichts bestätigt, dass er dieser Person gehört</translation>
    </message>
    <message>
        <source>Bad signature from %1, key ID %2: the text was changed after it was signed</source>
        <translation>Ungültige Signatur von %1, Schlüssel-ID %2: Der Text wurde nach dem Signieren verändert</translation>
    </message>
    <message>
        <source>Bad signature from %1, key ID %2: the file was changed after it was signed</source>
        <translation>Ungültige Signatur von %1, Schlüssel-ID %2: Die Datei wurde nach dem Signieren verändert</translation>
    </message>
    <message>
        <source>Signed by a key that is not in the key database, key ID %1, signed %2: import the key to check the signature</source>
        <translation>Signiert mit einem Schlüssel, der nicht in der Schlüsseldatenbank ist (Schlüssel-ID %1, signiert: %2): Importieren Sie den Schlüssel, um die Signatur zu prüfen</translation>
    </message>
    <message>
        <source>Signature from %1, key ID %2, signed %3, by a key that has expired</source>
        <translation>Signatur von %1, Schlüssel-ID %2, signiert: %3, mit einem Schlüssel, der abgelaufen ist</translation>
    </message>
    <message>
        <source>Signature from %1, key ID %2, signed %3, by a key that has been revoked</source>
        <translation>Signatur von %1, Schlüssel-ID %2, signiert: %3, mit einem Schlüssel, der widerrufen wurde</translation>
    </message>
    <message>
        <source>Expired signature from %1, key ID %2, signed %3</source>
        <translation>Abgelaufene Signatur von %1, Schlüssel-ID %2, signiert: %3</translation>
    </message>
    <message>
        <source>The signature of key ID %1 could not be checked: %2</source>
        <translation>Die Signatur von Schlüssel-ID %1 konnte nicht geprüft werden: %2</translation>
    </message>
    <message>
        <source>The message is not signed.</source>
        <translation>Die Nachricht ist nicht signiert.</translation>
    </message>
    <message>
        <source>The file is not signed.</source>
        <translation>Die Datei ist nicht signiert.</translation>
    </message>
    <message>
        <source>Look Up on Key Server</source>
        <translation>Auf Schlüsselserver suchen</translation>
    </message>
</context>
<context>
    <name>SignerBox</name>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
</context>
<context>
    <name>VerifyCommand</name>
    <message>
        <source>Verifying...</source>
        <translation>Prüfen...</translation>
    </message>
    <message>
        <source>The text is encrypted: decrypt it to check its signatures.</source>
        <translation>Der Text ist verschlüsselt: Entschlüsseln Sie ihn, um seine Signaturen zu prüfen.</translation>
    </message>
    <message>
        <source>There is no signed message in the text.</source>
        <translation>Der Text enthält keine signierte Nachricht.</translation>
    </message>
    <message>
        <source>Error verifying</source>
        <translation>Fehler beim Prüfen der Signatur</translation>
    </message>
    <message>
        <source>The text holds more than the signed part: what stands before or after it is not covered by the signature.</source>
        <translation>Der Text enthält mehr als den signierten Teil: Was davor oder dahinter steht, ist nicht durch die Signatur abgedeckt.</translation>
    </message>
</context>
</TS>
