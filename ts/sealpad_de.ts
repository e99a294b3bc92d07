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
    <message>
        <source>%1 is a link to %2. Replace the link with the file? What it points to is left as it is.</source>
        <translation>%1 ist eine Verknüpfung auf %2. Die Verknüpfung durch die Datei ersetzen? Worauf sie zeigt, bleibt, wie es ist.</translation>
    </message>
</context>
<context>
    <name>CertifyCommand</name>
    <message>
        <source>Certify Key</source>
        <translation>Schlüssel beglaubigen</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Kein Schlüssel ist ausgewählt: Wählen Sie zuerst einen in der Liste aus.</translation>
    </message>
    <message>
        <source>You have no key pair of your own that can certify: generate one first.</source>
        <translation>Sie haben kein eigenes Schlüsselpaar, das beglaubigen kann: Erzeugen Sie zuerst eines.</translation>
    </message>
    <message>
        <source>%1 is a key pair of your own: it needs no certification. When its signatures show as not certified, set its owner trust to &quot;ultimate&quot; in its key details.</source>
        <translation>%1 ist ein eigenes Schlüsselpaar: Es braucht keine Beglaubigung. Erscheinen seine Signaturen als nicht beglaubigt, setzen Sie sein Vertrauen in den Inhaber in seinen Schlüsseldetails auf „ultimativ“.</translation>
    </message>
    <message>
        <source>%1 cannot be certified: %2</source>
        <translation>%1 kann nicht beglaubigt werden: %2</translation>
    </message>
    <message>
        <source>Certifying...</source>
        <translation>Beglaubigen...</translation>
    </message>
    <message>
        <source>%1 could not be certified:
%2</source>
        <translation>%1 konnte nicht beglaubigt werden:
%2</translation>
    </message>
    <message>
        <source>%1 is certified, but your own key %2 is not trusted fully, so its certifications make no key valid. Set the owner trust of your key to &quot;ultimate&quot; in its key details.</source>
        <translation>%1 ist beglaubigt, aber Ihrem eigenen Schlüssel %2 wird nicht voll vertraut, daher machen seine Beglaubigungen keinen Schlüssel gültig. Setzen Sie das Vertrauen in den Inhaber Ihres Schlüssels in seinen Schlüsseldetails auf „ultimativ“.</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) certified.</source>
        <translation>
            <numerusform>%n Schlüssel beglaubigt.</numerusform>
            <numerusform>%n Schlüssel beglaubigt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CertifyDialog</name>
    <message>
        <source>Certify Key</source>
        <translation>Schlüssel beglaubigen</translation>
    </message>
    <message>
        <source>Compare this fingerprint with the one the key&apos;s owner gives you in person, on the phone or on a card. Certify the key only when both are the same: the certification says that the key belongs to this person.</source>
        <translation>Vergleichen Sie diesen Fingerabdruck mit dem, den Ihnen der Inhaber des Schlüssels persönlich, am Telefon oder auf einer Karte gibt. Beglaubigen Sie den Schlüssel nur, wenn beide gleich sind: Die Beglaubigung sagt, dass der Schlüssel dieser Person gehört.</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Fingerabdruck</translation>
    </message>
    <message>
        <source>User IDs to certify</source>
        <translation>Zu beglaubigende Benutzer-IDs</translation>
    </message>
    <message>
        <source>&amp;Local: for me only, never exported with the key</source>
        <translation>&amp;Lokal: nur für mich, nie mit dem Schlüssel exportiert</translation>
    </message>
    <message>
        <source>E&amp;xportable: goes along when the key is exported or published</source>
        <translation>E&amp;xportierbar: geht mit, wenn der Schlüssel exportiert oder veröffentlicht wird</translation>
    </message>
    <message>
        <source>Ex&amp;pires on:</source>
        <translation>&amp;Gültig bis:</translation>
    </message>
    <message>
        <source>Certification</source>
        <translation>Beglaubigung</translation>
    </message>
    <message>
        <source>Certify &amp;with:</source>
        <translation>Beglaubigen &amp;mit:</translation>
    </message>
    <message>
        <source>&amp;Certify</source>
        <translation>&amp;Beglaubigen</translation>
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
        <source>GnuPG asked a question the program does not know: the key has not been revoked.</source>
        <translation>GnuPG hat eine Frage gestellt, die das Programm nicht kennt: Der Schlüssel wurde nicht widerrufen.</translation>
    </message>
    <message>
        <source>The last valid user id of a key cannot be revoked.</source>
        <translation>Die letzte gültige Benutzer-ID eines Schlüssels kann nicht widerrufen werden.</translation>
    </message>
    <message>
        <source>The secret key is on a smartcard: its PIN is changed with the card&apos;s own tools.</source>
        <translation>Der geheime Schlüssel liegt auf einer Smartcard: Ihre PIN wird mit den Werkzeugen der Karte geändert.</translation>
    </message>
    <message>
        <source>GnuPG asked for a password more often than a change needs, so the change was stopped. Parts of the key may still have the old password: try the new one and the old one.</source>
        <translation>GnuPG hat öfter nach einem Passwort gefragt, als eine Änderung braucht, daher wurde die Änderung abgebrochen. Teile des Schlüssels haben vielleicht noch das alte Passwort: Versuchen Sie das neue und das alte.</translation>
    </message>
    <message>
        <source>The key database %1 is a file, not a folder. Move the file away; an empty key database is then made in its place.</source>
        <translation>Die Schlüsseldatenbank %1 ist eine Datei, kein Ordner. Verschieben Sie die Datei; an ihrer Stelle wird dann eine leere Schlüsseldatenbank angelegt.</translation>
    </message>
    <message>
        <source>The key database %1 is read-only: GnuPG can neither change it nor use its secret keys. Copy the folder to a drive that can be written, or make it writable.</source>
        <translation>Die Schlüsseldatenbank %1 ist schreibgeschützt: GnuPG kann sie weder ändern noch ihre geheimen Schlüssel verwenden. Kopieren Sie den Ordner auf ein beschreibbares Laufwerk, oder machen Sie ihn beschreibbar.</translation>
    </message>
    <message>
        <source>Waiting for the key database: process %1 (%2) on this computer holds its lock %3. Cancel stops waiting.</source>
        <translation>Warte auf die Schlüsseldatenbank: Prozess %1 (%2) auf diesem Computer hält ihre Sperre %3. Abbrechen beendet das Warten.</translation>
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
    <name>Core::SignJob</name>
    <message>
        <source>The text holds a zero byte (U+0000), which a clear-signed text cannot carry: remove it, or sign the text as a file in the file dialog.</source>
        <translation>Der Text enthält ein Nullbyte (U+0000), das ein klarsignierter Text nicht tragen kann: Entfernen Sie es, oder signieren Sie den Text als Datei im Dateidialog.</translation>
    </message>
    <message>
        <source>GnuPG did not give back a whole clear-signed text.</source>
        <translation>GnuPG hat keinen vollständigen klarsignierten Text zurückgegeben.</translation>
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
    <message>
        <source>Message decrypted (%1)</source>
        <translation>Nachricht entschlüsselt (%1)</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Prüfen...</translation>
    </message>
    <message numerus="yes">
        <source>%n more signed part(s) of the message were not checked.</source>
        <translation>
            <numerusform>%n weiterer signierter Teil der Nachricht wurde nicht geprüft.</numerusform>
            <numerusform>%n weitere signierte Teile der Nachricht wurden nicht geprüft.</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>%n text part(s) of the message hold zero bytes, which the editor cannot show: they are in the attachment list.</source>
        <translation>
            <numerusform>%n Textteil der Nachricht enthält Null-Bytes, die der Editor nicht zeigen kann: Er steht in der Liste der Anhänge.</numerusform>
            <numerusform>%n Textteile der Nachricht enthalten Null-Bytes, die der Editor nicht zeigen kann: Sie stehen in der Liste der Anhänge.</numerusform>
        </translation>
    </message>
    <message>
        <source>Subject: %1</source>
        <translation>Betreff: %1</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Von: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>An: %1</translation>
    </message>
    <message>
        <source>Cc: %1</source>
        <translation>Kopie: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Lines longer than %1 characters are shown cut into several lines, and the text cannot be edited; Save and the commands take the lines as they are.</source>
        <translation>Zeilen mit mehr als %1 Zeichen werden in mehrere Zeilen geteilt angezeigt, und der Text kann nicht bearbeitet werden; Speichern und die Befehle nehmen die Zeilen, wie sie sind.</translation>
    </message>
    <message>
        <source>The long text went in as a new version of the document: Undo brings back the text before it.</source>
        <translation>Der lange Text wurde als neue Fassung des Dokuments eingefügt: Rückgängig holt den Text davor zurück.</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>%1 wird geöffnet...</translation>
    </message>
    <message>
        <source>Open cancelled: the text is as it was.</source>
        <translation>Öffnen abgebrochen: Der Text ist unverändert.</translation>
    </message>
    <message>
        <source>%1, lines ending in CR</source>
        <translation>%1, Zeilenenden CR</translation>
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
    <message>
        <source>The file holds more than the signed part: what stands before or after it is not covered by the signature.</source>
        <translation>Die Datei enthält mehr als den signierten Teil: Was davor oder danach steht, deckt die Signatur nicht ab.</translation>
    </message>
    <message>
        <source>These lines of the signed block are not covered by the signature, whatever they say: %1</source>
        <translation>Diese Zeilen des signierten Blocks deckt die Signatur nicht ab, was auch immer sie sagen: %1</translation>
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
    <message>
        <source>The dropped files hold more than %1 MiB together, the most one import takes. These files were not imported; drop them again in smaller groups:
%2</source>
        <translation>Die abgelegten Dateien enthalten zusammen mehr als %1 MiB, das Höchste, was ein Import aufnimmt. Diese Dateien wurden nicht importiert; legen Sie sie in kleineren Gruppen erneut ab:
%2</translation>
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
    <message>
        <source>Encrypt with a &amp;passphrase instead of keys</source>
        <translation>Mit einem Pass&amp;wort statt mit Schlüsseln verschlüsseln</translation>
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
        <source>Mail Too Large</source>
        <translation>E-Mail zu groß</translation>
    </message>
    <message>
        <source>The decrypted mail is larger than %1 MiB, the most that is split into its text and files here. The editor keeps its text.

Save the decrypted mail to a file? A mail program can open it.</source>
        <translation>Die entschlüsselte E-Mail ist größer als %1 MiB, das Höchste, was hier in Text und Dateien zerlegt wird. Der Editor behält seinen Text.

Die entschlüsselte E-Mail in einer Datei speichern? Ein E-Mail-Programm kann sie öffnen.</translation>
    </message>
    <message>
        <source>Encrypt with &amp;Passphrase...</source>
        <translation>Mit Pass&amp;wort verschlüsseln...</translation>
    </message>
    <message>
        <source>Encrypt the text with a passphrase alone, for no key: whoever knows it can read it</source>
        <translation>Den Text nur mit einem Passwort verschlüsseln, für keinen Schlüssel: Wer es kennt, kann ihn lesen</translation>
    </message>
    <message>
        <source>The key list stays empty until the keys are listed.</source>
        <translation>Die Schlüsselliste bleibt leer, bis die Schlüssel aufgelistet sind.</translation>
    </message>
    <message>
        <source>Fo&amp;rget Passphrases</source>
        <translation>Passp&amp;hrasen vergessen</translation>
    </message>
    <message>
        <source>Have GnuPG forget every passphrase it keeps for a while</source>
        <translation>GnuPG jede Passphrase vergessen lassen, die es eine Weile aufbewahrt</translation>
    </message>
    <message>
        <source>GnuPG keeps no passphrase now.</source>
        <translation>GnuPG bewahrt jetzt keine Passphrase mehr auf.</translation>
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
    <message>
        <source>Own Key</source>
        <translation>Eigener Schlüssel</translation>
    </message>
    <message>
        <source>The key pair %1 has been imported with its secret key.

This is your own key: trust it fully?</source>
        <translation>Das Schlüsselpaar %1 wurde mit seinem geheimen Schlüssel importiert.

Dies ist Ihr eigener Schlüssel: ihm voll vertrauen?</translation>
    </message>
    <message>
        <source>Only a fully trusted own key makes your signatures show as certified and the keys you certify valid. Say No for a key pair that is not yours.</source>
        <translation>Nur ein voll vertrauter eigener Schlüssel lässt Ihre Signaturen als beglaubigt erscheinen und macht die Schlüssel gültig, die Sie beglaubigen. Antworten Sie Nein bei einem Schlüsselpaar, das nicht Ihnen gehört.</translation>
    </message>
    <message>
        <source>Setting the owner trust...</source>
        <translation>Vertrauen in den Inhaber wird festgelegt...</translation>
    </message>
    <message>
        <source>%1 could not be trusted fully:
%2</source>
        <translation>%1 konnte nicht voll vertraut werden:
%2</translation>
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
    <message>
        <source>Skipped, without a valid user id: %1</source>
        <translation>Übersprungen, ohne gültige User-ID: %1</translation>
    </message>
    <message>
        <source>Skipped, new keys not taken: %1</source>
        <translation>Übersprungen, neue Schlüssel nicht übernommen: %1</translation>
    </message>
    <message>
        <source>Skipped, old version 3 keys: %1</source>
        <translation>Übersprungen, alte Schlüssel der Version 3: %1</translation>
    </message>
    <message>
        <source>Revoked: %1</source>
        <translation>Widerrufen: %1</translation>
    </message>
    <message>
        <source>This is a revocation certificate, kept from use by the colon at the start of its line &quot;-----BEGIN PGP PUBLIC KEY BLOCK-----&quot;: nothing was imported.

Imported without that colon, it revokes its key for good. Only if the key is to be revoked: remove the colon in a text editor and import the file again.</source>
        <translation>Dies ist ein Widerrufszertifikat, durch den Doppelpunkt am Anfang seiner Zeile „-----BEGIN PGP PUBLIC KEY BLOCK-----“ vor Verwendung geschützt: Es wurde nichts importiert.

Ohne diesen Doppelpunkt importiert, widerruft es seinen Schlüssel endgültig. Nur wenn der Schlüssel widerrufen werden soll: Entfernen Sie den Doppelpunkt in einem Texteditor und importieren Sie die Datei erneut.</translation>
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
    <message>
        <source>Used for</source>
        <translation>Verwendet für</translation>
    </message>
    <message>
        <source>encryption</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>signing</source>
        <translation>Signieren</translation>
    </message>
    <message>
        <source>Add User ID...</source>
        <translation>Benutzer-ID hinzufügen...</translation>
    </message>
    <message>
        <source>Revoke User ID...</source>
        <translation>Benutzer-ID widerrufen...</translation>
    </message>
    <message>
        <source>Make Primary User ID</source>
        <translation>Zur primären Benutzer-ID machen</translation>
    </message>
    <message>
        <source>Add Subkey...</source>
        <translation>Unterschlüssel hinzufügen...</translation>
    </message>
    <message>
        <source>Change Subkey Expiry Date...</source>
        <translation>Ablaufdatum des Unterschlüssels ändern...</translation>
    </message>
    <message>
        <source>Change Password...</source>
        <translation>Passwort ändern...</translation>
    </message>
    <message>
        <source>Revoke Key...</source>
        <translation>Schlüssel widerrufen...</translation>
    </message>
    <message>
        <source>Export Revocation Certificate...</source>
        <translation>Widerrufszertifikat exportieren...</translation>
    </message>
    <message>
        <source>Change Key</source>
        <translation>Schlüssel ändern</translation>
    </message>
    <message>
        <source>This key has been revoked.</source>
        <translation>Dieser Schlüssel wurde widerrufen.</translation>
    </message>
    <message>
        <source>A revocation certificate for this key is stored in the key database.</source>
        <translation>Ein Widerrufszertifikat für diesen Schlüssel liegt in der Schlüsseldatenbank.</translation>
    </message>
    <message>
        <source>No revocation certificate is stored for this key.</source>
        <translation>Für diesen Schlüssel ist kein Widerrufszertifikat gespeichert.</translation>
    </message>
</context>
<context>
    <name>KeyEditCommand</name>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Kein Schlüssel ist ausgewählt: Wählen Sie zuerst einen in der Liste aus.</translation>
    </message>
    <message>
        <source>Only an own key pair can be changed: the secret key of this key is not in the key database.</source>
        <translation>Nur ein eigenes Schlüsselpaar kann geändert werden: Der geheime Schlüssel dieses Schlüssels ist nicht in der Schlüsseldatenbank.</translation>
    </message>
    <message>
        <source>This key has been revoked: it can no longer be changed.</source>
        <translation>Dieser Schlüssel wurde widerrufen: Er kann nicht mehr geändert werden.</translation>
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
        <source>Add &amp;User ID...</source>
        <translation>Benutzer-ID &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>Add a user id to the selected key pair</source>
        <translation>Dem ausgewählten Schlüsselpaar eine Benutzer-ID hinzufügen</translation>
    </message>
    <message>
        <source>Add Su&amp;bkey...</source>
        <translation>&amp;Unterschlüssel hinzufügen...</translation>
    </message>
    <message>
        <source>Add an encryption or signing subkey to the selected key pair</source>
        <translation>Dem ausgewählten Schlüsselpaar einen Unterschlüssel zum Verschlüsseln oder Signieren hinzufügen</translation>
    </message>
    <message>
        <source>Change Pass&amp;word...</source>
        <translation>&amp;Passwort ändern...</translation>
    </message>
    <message>
        <source>Change the password of the selected key pair</source>
        <translation>Das Passwort des ausgewählten Schlüsselpaars ändern</translation>
    </message>
    <message>
        <source>Re&amp;voke Key...</source>
        <translation>Schlüssel &amp;widerrufen...</translation>
    </message>
    <message>
        <source>Revoke the selected key pair</source>
        <translation>Das ausgewählte Schlüsselpaar widerrufen</translation>
    </message>
    <message>
        <source>Export &amp;Revocation Certificate...</source>
        <translation>Wide&amp;rrufszertifikat exportieren...</translation>
    </message>
    <message>
        <source>Save the revocation certificate of the selected key pair to a file</source>
        <translation>Das Widerrufszertifikat des ausgewählten Schlüsselpaars in einer Datei speichern</translation>
    </message>
    <message>
        <source>Cer&amp;tify Key...</source>
        <translation>Schlüssel &amp;beglaubigen...</translation>
    </message>
    <message>
        <source>Compare the selected key&apos;s fingerprint with its owner and certify the key</source>
        <translation>Den Fingerabdruck des gewählten Schlüssels mit seinem Inhaber vergleichen und den Schlüssel beglaubigen</translation>
    </message>
    <message>
        <source>Revoke C&amp;ertification...</source>
        <translation>Beg&amp;laubigung widerrufen...</translation>
    </message>
    <message>
        <source>Withdraw your certification of the selected key</source>
        <translation>Ihre Beglaubigung des gewählten Schlüssels zurückziehen</translation>
    </message>
    <message>
        <source>&amp;Look Up on Key Server...</source>
        <translation>Au&amp;f Schlüsselserver suchen...</translation>
    </message>
    <message>
        <source>Find keys on the key server and import them</source>
        <translation>Schlüssel auf dem Schlüsselserver finden und importieren</translation>
    </message>
    <message>
        <source>Refresh &amp;Keys from Key Server</source>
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
    <name>OwnerTrustBox</name>
    <message>
        <source>How carefully the owner of this key checks other people&apos;s keys before certifying them</source>
        <translation>Wie sorgfältig der Inhaber dieses Schlüssels die Schlüssel anderer prüft, bevor er sie beglaubigt</translation>
    </message>
    <message>
        <source>&amp;Set Owner Trust</source>
        <translation>Vertrauen &amp;festlegen</translation>
    </message>
    <message>
        <source>How carefully the owner of this key checks other people&apos;s keys before certifying them:
%1</source>
        <translation>Wie sorgfältig der Inhaber dieses Schlüssels die Schlüssel anderer prüft, bevor er sie beglaubigt:
%1</translation>
    </message>
</context>
<context>
    <name>OwnerTrustCommand</name>
    <message>
        <source>none</source>
        <translation>keines</translation>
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
        <source>Certifications by this key&apos;s owner make no key valid.</source>
        <translation>Beglaubigungen durch den Inhaber dieses Schlüssels machen keinen Schlüssel gültig.</translation>
    </message>
    <message>
        <source>Certifications by this key&apos;s owner count in part: those of three such owners make a key valid.</source>
        <translation>Beglaubigungen durch den Inhaber dieses Schlüssels zählen teilweise: Die von drei solchen Inhabern machen einen Schlüssel gültig.</translation>
    </message>
    <message>
        <source>A certification by this key&apos;s owner makes a key valid, as one of your own does.</source>
        <translation>Eine Beglaubigung durch den Inhaber dieses Schlüssels macht einen Schlüssel gültig, wie eine eigene.</translation>
    </message>
    <message>
        <source>Your own key: every key it certifies is valid, and your signatures show as certified.</source>
        <translation>Ihr eigener Schlüssel: Jeder Schlüssel, den er beglaubigt, ist gültig, und Ihre Signaturen erscheinen als beglaubigt.</translation>
    </message>
    <message>
        <source>You have not said how carefully this key&apos;s owner checks keys: their certifications count for nothing.</source>
        <translation>Sie haben nicht angegeben, wie sorgfältig der Inhaber dieses Schlüssels Schlüssel prüft: Seine Beglaubigungen zählen nicht.</translation>
    </message>
    <message>
        <source>Setting the owner trust...</source>
        <translation>Vertrauen in den Inhaber wird festgelegt...</translation>
    </message>
    <message>
        <source>Owner Trust</source>
        <translation>Vertrauen in den Inhaber</translation>
    </message>
    <message>
        <source>The owner trust of %1 could not be set:
%2</source>
        <translation>Das Vertrauen in den Inhaber von %1 konnte nicht festgelegt werden:
%2</translation>
    </message>
    <message>
        <source>The owner trust of %1 is now &quot;%2&quot;.</source>
        <translation>Das Vertrauen in den Inhaber von %1 ist jetzt „%2“.</translation>
    </message>
</context>
<context>
    <name>PassphraseChangeCommand</name>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Changing the password...</source>
        <translation>Passwort wird geändert...</translation>
    </message>
    <message>
        <source>The password could not be changed:</source>
        <translation>Das Passwort konnte nicht geändert werden:</translation>
    </message>
    <message>
        <source>The password has been changed.</source>
        <translation>Das Passwort wurde geändert.</translation>
    </message>
</context>
<context>
    <name>PassphraseEncryptCommand</name>
    <message>
        <source>Encrypting...</source>
        <translation>Verschlüsseln...</translation>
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
    <message>
        <source>Choose a password for the message. Whoever knows it can decrypt the message:</source>
        <translation>Wählen Sie ein Passwort für die Nachricht. Wer es kennt, kann die Nachricht entschlüsseln:</translation>
    </message>
    <message>
        <source>Enter the same password again:</source>
        <translation>Geben Sie dasselbe Passwort noch einmal ein:</translation>
    </message>
    <message>
        <source>The password is empty: a message sealed with an empty password is open to anybody. Choose a password.</source>
        <translation>Das Passwort ist leer: Eine mit einem leeren Passwort verschlüsselte Nachricht kann jeder lesen. Wählen Sie ein Passwort.</translation>
    </message>
    <message>
        <source>The two passwords differ. Enter the password again, twice the same.</source>
        <translation>Die beiden Passwörter sind verschieden. Geben Sie das Passwort erneut ein, zweimal dasselbe.</translation>
    </message>
    <message>
        <source>Enter the password of this key to change it:</source>
        <translation>Geben Sie das Passwort dieses Schlüssels ein, um ihn zu ändern:</translation>
    </message>
    <message>
        <source>Enter the password of this key to revoke it:</source>
        <translation>Geben Sie das Passwort dieses Schlüssels ein, um ihn zu widerrufen:</translation>
    </message>
    <message>
        <source>Enter the current password of this key:</source>
        <translation>Geben Sie das bisherige Passwort dieses Schlüssels ein:</translation>
    </message>
    <message>
        <source>Enter the new password for this key:</source>
        <translation>Geben Sie das neue Passwort für diesen Schlüssel ein:</translation>
    </message>
    <message>
        <source>Repeat the new password:</source>
        <translation>Wiederholen Sie das neue Passwort:</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Die beiden Passwörter unterscheiden sich.</translation>
    </message>
    <message>
        <source>The password must not contain line breaks.</source>
        <translation>Das Passwort darf keine Zeilenumbrüche enthalten.</translation>
    </message>
    <message>
        <source>You have entered no password. The secret key will be stored without protection: anyone who gets a copy of it can use it.

Store the key without a password?</source>
        <translation>Sie haben kein Passwort eingegeben. Der geheime Schlüssel wird ohne Schutz gespeichert: Jeder, der eine Kopie davon bekommt, kann ihn benutzen.

Den Schlüssel ohne Passwort speichern?</translation>
    </message>
    <message>
        <source>Enter the password of this key to certify the other key:</source>
        <translation>Geben Sie das Passwort dieses Schlüssels ein, um den anderen Schlüssel zu beglaubigen:</translation>
    </message>
</context>
<context>
    <name>PlainBox</name>
    <message>
        <source>%1 more lines follow: Show Details lists the whole text.</source>
        <translation>Es folgen %1 weitere Zeilen: Details einblenden zeigt den ganzen Text.</translation>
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
    <name>RevocationExportCommand</name>
    <message>
        <source>Export Revocation Certificate</source>
        <translation>Widerrufszertifikat exportieren</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Kein Schlüssel ist ausgewählt: Wählen Sie zuerst einen in der Liste aus.</translation>
    </message>
    <message>
        <source>No revocation certificate is stored for this key. GnuPG stores one only for the keys generated in this key database.</source>
        <translation>Für diesen Schlüssel ist kein Widerrufszertifikat gespeichert. GnuPG speichert eines nur für die Schlüssel, die in dieser Schlüsseldatenbank erzeugt wurden.</translation>
    </message>
    <message>
        <source>The revocation certificate cannot be read:
%1</source>
        <translation>Das Widerrufszertifikat kann nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <source>Revocation Certificates</source>
        <translation>Widerrufszertifikate</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden:
%2.</translation>
    </message>
    <message>
        <source>The revocation certificate has been saved to %1.

Importing this file revokes your key, for good, for anyone who imports it: keep it where only you can reach it, apart from your secret key. Use it when the secret key is lost or stolen.

A colon before its first line of dashes keeps the file from being imported by accident. To revoke the key with it, remove that colon in a text editor and import the file.</source>
        <translation>Das Widerrufszertifikat wurde in %1 gespeichert.

Wer diese Datei importiert, widerruft Ihren Schlüssel, endgültig: Bewahren Sie sie dort auf, wo nur Sie herankommen, getrennt von Ihrem geheimen Schlüssel. Benutzen Sie sie, wenn der geheime Schlüssel verloren oder gestohlen ist.

Ein Doppelpunkt vor ihrer ersten Zeile mit Strichen verhindert, dass die Datei versehentlich importiert wird. Um den Schlüssel damit zu widerrufen, entfernen Sie diesen Doppelpunkt in einem Texteditor und importieren die Datei.</translation>
    </message>
    <message>
        <source>The revocation certificate has been exported.</source>
        <translation>Das Widerrufszertifikat wurde exportiert.</translation>
    </message>
</context>
<context>
    <name>RevokeCertificationCommand</name>
    <message>
        <source>Revoke Certification</source>
        <translation>Beglaubigung widerrufen</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Kein Schlüssel ist ausgewählt: Wählen Sie zuerst einen in der Liste aus.</translation>
    </message>
    <message>
        <source>Reading the certifications...</source>
        <translation>Beglaubigungen werden gelesen...</translation>
    </message>
    <message>
        <source>%1 carries no certification of yours.</source>
        <translation>%1 trägt keine Beglaubigung von Ihnen.</translation>
    </message>
    <message>
        <source>The certifications of %1 cannot be read:
%2</source>
        <translation>Die Beglaubigungen von %1 können nicht gelesen werden:
%2</translation>
    </message>
    <message numerus="yes">
        <source>%n certification(s) revoked.</source>
        <translation>
            <numerusform>%n Beglaubigung widerrufen.</numerusform>
            <numerusform>%n Beglaubigungen widerrufen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Revoking the certification...</source>
        <translation>Beglaubigung wird widerrufen...</translation>
    </message>
    <message>
        <source>The certification could not be revoked:
%1</source>
        <translation>Die Beglaubigung konnte nicht widerrufen werden:
%1</translation>
    </message>
</context>
<context>
    <name>RevokeCertificationDialog</name>
    <message>
        <source>Revoke Certification</source>
        <translation>Beglaubigung widerrufen</translation>
    </message>
    <message>
        <source>Withdraw your certification of these user IDs of %1? A revoked certification cannot be taken back: certify the key again if you change your mind. Others learn of it once you publish or pass on the key again.</source>
        <translation>Ihre Beglaubigung dieser Benutzer-IDs von %1 zurückziehen? Ein Widerruf lässt sich nicht zurücknehmen: Beglaubigen Sie den Schlüssel neu, wenn Sie es sich anders überlegen. Andere erfahren davon, sobald Sie den Schlüssel wieder veröffentlichen oder weitergeben.</translation>
    </message>
    <message>
        <source>exportable</source>
        <translation>exportierbar</translation>
    </message>
    <message>
        <source>local</source>
        <translation>lokal</translation>
    </message>
    <message>
        <source>%1
certified by %2 on %3 (%4)</source>
        <translation>%1
beglaubigt von %2 am %3 (%4)</translation>
    </message>
    <message>
        <source>&amp;Revoke</source>
        <translation>&amp;Widerrufen</translation>
    </message>
</context>
<context>
    <name>RevokeKeyCommand</name>
    <message>
        <source>Revoke Key</source>
        <translation>Schlüssel widerrufen</translation>
    </message>
    <message>
        <source>Revoking the key...</source>
        <translation>Schlüssel wird widerrufen...</translation>
    </message>
    <message>
        <source>The key could not be revoked:</source>
        <translation>Der Schlüssel konnte nicht widerrufen werden:</translation>
    </message>
    <message>
        <source>The key has been revoked.</source>
        <translation>Der Schlüssel wurde widerrufen.</translation>
    </message>
    <message>
        <source>The key %1 has been revoked in this key database.

Nothing has been published. To let others know, export the key (Export To File or Export To Clipboard) and send it to them, or to a key server.</source>
        <translation>Der Schlüssel %1 wurde in dieser Schlüsseldatenbank widerrufen.

Veröffentlicht wurde nichts. Damit andere davon erfahren, exportieren Sie den Schlüssel (In Datei exportieren oder In Zwischenablage exportieren) und senden ihn ihnen oder an einen Schlüsselserver.</translation>
    </message>
</context>
<context>
    <name>RevokeKeyDialog</name>
    <message>
        <source>Revoke Key</source>
        <translation>Schlüssel widerrufen</translation>
    </message>
    <message>
        <source>Key: %1
Key ID: %2</source>
        <translation>Schlüssel: %1
Schlüssel-ID: %2</translation>
    </message>
    <message>
        <source>A revoked key cannot be used again: this cannot be undone. Nobody can encrypt to it any more, and its signatures no longer count as valid.

The revocation is made in this key database only. Others learn of it when you export the key afterwards and send it to them, or to a key server.</source>
        <translation>Ein widerrufener Schlüssel kann nicht wieder benutzt werden: Das lässt sich nicht rückgängig machen. Niemand kann mehr an ihn verschlüsseln, und seine Signaturen gelten nicht mehr als gültig.

Der Widerruf geschieht nur in dieser Schlüsseldatenbank. Andere erfahren davon, wenn Sie den Schlüssel danach exportieren und ihnen oder an einen Schlüsselserver senden.</translation>
    </message>
    <message>
        <source>No reason given</source>
        <translation>Kein Grund angegeben</translation>
    </message>
    <message>
        <source>The key has been compromised</source>
        <translation>Der Schlüssel ist kompromittiert</translation>
    </message>
    <message>
        <source>The key has been replaced by a new one</source>
        <translation>Der Schlüssel wurde durch einen neuen ersetzt</translation>
    </message>
    <message>
        <source>The key is no longer used</source>
        <translation>Der Schlüssel wird nicht mehr benutzt</translation>
    </message>
    <message>
        <source>&amp;Reason:</source>
        <translation>&amp;Grund:</translation>
    </message>
    <message>
        <source>&amp;Description (optional):</source>
        <translation>&amp;Beschreibung (optional):</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Die Datei ist größer als %1 MiB.</translation>
    </message>
    <message>
        <source>The file is a link</source>
        <translation>Die Datei ist eine Verknüpfung</translation>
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
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Never keep them</source>
        <translation>Nie aufbewahren</translation>
    </message>
    <message>
        <source>Forget passphrases after:</source>
        <translation>Passphrasen vergessen nach:</translation>
    </message>
    <message>
        <source>Warn before encrypting to a key that is not certified.</source>
        <translation>Warnen, bevor für einen nicht beglaubigten Schlüssel verschlüsselt wird.</translation>
    </message>
    <message>
        <source>Key Server</source>
        <translation>Schlüsselserver</translation>
    </message>
    <message>
        <source>Contacted only by the key server commands, never by itself.</source>
        <translation>Wird nur von den Schlüsselserver-Befehlen angesprochen, nie von selbst.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no key server address. Enter one such as hkps://keys.openpgp.org, or leave the field empty for that one.</source>
        <translation>„%1“ ist keine Schlüsselserver-Adresse. Geben Sie eine wie hkps://keys.openpgp.org ein, oder lassen Sie das Feld leer für diese.</translation>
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
        <source>The signature of key ID %1 could not be checked: it was made with MD5, a broken hash algorithm whose signatures GnuPG rejects</source>
        <translation>Die Signatur der Schlüssel-ID %1 konnte nicht geprüft werden: Sie wurde mit MD5 erstellt, einem gebrochenen Hash-Verfahren, dessen Signaturen GnuPG ablehnt</translation>
    </message>
    <message>
        <source>The signature uses %1, a weak hash algorithm: a forger may have made a text with the same signature.</source>
        <translation>Die Signatur verwendet %1, ein schwaches Hash-Verfahren: Ein Fälscher könnte einen Text mit derselben Signatur erstellt haben.</translation>
    </message>
    <message>
        <source>Good signature from %1, key ID %2, signed %3; the key is not certified: no user id of it is confirmed, and nothing says that it belongs to this person. Fingerprint: %4</source>
        <translation>Gültige Signatur von %1, Schlüssel-ID %2, signiert %3; der Schlüssel ist nicht beglaubigt: Keine seiner Benutzerkennungen ist bestätigt, und nichts sagt, dass er dieser Person gehört. Fingerabdruck: %4</translation>
    </message>
    <message>
        <source>Certify...</source>
        <translation>Beglaubigen...</translation>
    </message>
    <message>
        <source>Compare the key&apos;s fingerprint with its owner and certify the key</source>
        <translation>Den Fingerabdruck des Schlüssels mit seinem Inhaber vergleichen und den Schlüssel beglaubigen</translation>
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
    <name>SubkeyCommand</name>
    <message>
        <source>Add Subkey</source>
        <translation>Unterschlüssel hinzufügen</translation>
    </message>
    <message>
        <source>Change Subkey Expiry Date</source>
        <translation>Ablaufdatum des Unterschlüssels ändern</translation>
    </message>
    <message>
        <source>Adding the subkey...</source>
        <translation>Unterschlüssel wird hinzugefügt...</translation>
    </message>
    <message>
        <source>The subkey could not be added:</source>
        <translation>Der Unterschlüssel konnte nicht hinzugefügt werden:</translation>
    </message>
    <message>
        <source>The subkey has been added.</source>
        <translation>Der Unterschlüssel wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>No subkey is selected: select one in the list first.</source>
        <translation>Kein Unterschlüssel ist ausgewählt: Wählen Sie zuerst einen in der Liste aus.</translation>
    </message>
    <message>
        <source>Changing the expiry date...</source>
        <translation>Ablaufdatum wird geändert...</translation>
    </message>
    <message>
        <source>The expiry date could not be changed:</source>
        <translation>Das Ablaufdatum konnte nicht geändert werden:</translation>
    </message>
    <message>
        <source>The expiry date has been changed.</source>
        <translation>Das Ablaufdatum wurde geändert.</translation>
    </message>
</context>
<context>
    <name>SubkeyDialog</name>
    <message>
        <source>Add Subkey</source>
        <translation>Unterschlüssel hinzufügen</translation>
    </message>
    <message>
        <source>Key: %1
Key ID: %2</source>
        <translation>Schlüssel: %1
Schlüssel-ID: %2</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>Signing</source>
        <translation>Signieren</translation>
    </message>
    <message>
        <source>Curve 25519 (recommended)</source>
        <translation>Curve 25519 (empfohlen)</translation>
    </message>
    <message>
        <source>RSA 3072</source>
        <translation>RSA 3072</translation>
    </message>
    <message>
        <source>Never Expire</source>
        <translation>Läuft nie ab</translation>
    </message>
    <message>
        <source>Used for:</source>
        <translation>Verwendet für:</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algorithmus:</translation>
    </message>
    <message>
        <source>Expiration Date:</source>
        <translation>Ablaufdatum:</translation>
    </message>
</context>
<context>
    <name>UncertifiedWarning</name>
    <message>
        <source>Keys Not Certified</source>
        <translation>Schlüssel nicht beglaubigt</translation>
    </message>
    <message>
        <source>These keys are not certified: nothing confirms that they belong to the people they name, and whoever made such a key can read the message.

%1</source>
        <translation>Diese Schlüssel sind nicht beglaubigt: Nichts bestätigt, dass sie den genannten Personen gehören, und wer einen solchen Schlüssel gemacht hat, kann die Nachricht lesen.

%1</translation>
    </message>
    <message>
        <source>Compare each key&apos;s fingerprint with its owner and certify it, or encrypt anyway if you are sure.</source>
        <translation>Vergleichen Sie den Fingerabdruck jedes Schlüssels mit seinem Inhaber und beglaubigen Sie ihn, oder verschlüsseln Sie trotzdem, wenn Sie sicher sind.</translation>
    </message>
    <message>
        <source>&amp;Certify...</source>
        <translation>&amp;Beglaubigen...</translation>
    </message>
    <message>
        <source>&amp;Encrypt Anyway</source>
        <translation>&amp;Trotzdem verschlüsseln</translation>
    </message>
</context>
<context>
    <name>UserIdCommand</name>
    <message>
        <source>Add User ID</source>
        <translation>Benutzer-ID hinzufügen</translation>
    </message>
    <message>
        <source>Revoke User ID</source>
        <translation>Benutzer-ID widerrufen</translation>
    </message>
    <message>
        <source>Make Primary User ID</source>
        <translation>Zur primären Benutzer-ID machen</translation>
    </message>
    <message>
        <source>No user id is selected: select one in the list first.</source>
        <translation>Keine Benutzer-ID ist ausgewählt: Wählen Sie zuerst eine in der Liste aus.</translation>
    </message>
    <message>
        <source>Revoke the user id &quot;%1&quot;?

A revoked user id stays part of the key, marked as no longer valid; this cannot be undone. Others learn of it when you export the key and send it to them.</source>
        <translation>Die Benutzer-ID „%1“ widerrufen?

Eine widerrufene Benutzer-ID bleibt Teil des Schlüssels, als nicht mehr gültig markiert; das lässt sich nicht rückgängig machen. Andere erfahren davon, wenn Sie den Schlüssel exportieren und ihnen senden.</translation>
    </message>
    <message>
        <source>Adding the user id...</source>
        <translation>Benutzer-ID wird hinzugefügt...</translation>
    </message>
    <message>
        <source>The user id could not be added:</source>
        <translation>Die Benutzer-ID konnte nicht hinzugefügt werden:</translation>
    </message>
    <message>
        <source>The user id has been added.</source>
        <translation>Die Benutzer-ID wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>Revoking the user id...</source>
        <translation>Benutzer-ID wird widerrufen...</translation>
    </message>
    <message>
        <source>The user id could not be revoked:</source>
        <translation>Die Benutzer-ID konnte nicht widerrufen werden:</translation>
    </message>
    <message>
        <source>The user id has been revoked.</source>
        <translation>Die Benutzer-ID wurde widerrufen.</translation>
    </message>
    <message>
        <source>Changing the primary user id...</source>
        <translation>Primäre Benutzer-ID wird geändert...</translation>
    </message>
    <message>
        <source>The primary user id could not be changed:</source>
        <translation>Die primäre Benutzer-ID konnte nicht geändert werden:</translation>
    </message>
    <message>
        <source>The primary user id has been changed.</source>
        <translation>Die primäre Benutzer-ID wurde geändert.</translation>
    </message>
</context>
<context>
    <name>UserIdDialog</name>
    <message>
        <source>Add User ID</source>
        <translation>Benutzer-ID hinzufügen</translation>
    </message>
    <message>
        <source>Key: %1
Key ID: %2</source>
        <translation>Schlüssel: %1
Schlüssel-ID: %2</translation>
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
        <source>Detached Signature</source>
        <translation>Abgetrennte Signatur</translation>
    </message>
    <message>
        <source>The text is a detached signature: it can only be checked against the file it signs. Open File Encryption, choose Verify, and give the signature and the signed file.</source>
        <translation>Der Text ist eine abgetrennte Signatur: Sie lässt sich nur mit der Datei prüfen, die sie signiert. Öffnen Sie „Dateiverschlüsselung“, wählen Sie „Prüfen“ und geben Sie die Signatur und die signierte Datei an.</translation>
    </message>
    <message>
        <source>Only the marked part of the text is signed: what stands before or after it is not covered by the signature.</source>
        <translation>Nur der markierte Teil des Textes ist signiert: Was davor oder danach steht, deckt die Signatur nicht ab.</translation>
    </message>
    <message>
        <source>These lines of the signed block are not covered by the signature, whatever they say: %1</source>
        <translation>Diese Zeilen des signierten Blocks deckt die Signatur nicht ab, was auch immer sie sagen: %1</translation>
    </message>
    <message>
        <source>The text holds more than the signed part, and the signed part cannot be marked in it. What is signed begins:
%1 ...</source>
        <translation>Der Text enthält mehr als den signierten Teil, und der signierte Teil lässt sich darin nicht markieren. Signiert ist, beginnend mit:
%1 ...</translation>
    </message>
    <message>
        <source>The text holds more than the signed part, and the signed part cannot be marked in it. What is signed reads:
%1</source>
        <translation>Der Text enthält mehr als den signierten Teil, und der signierte Teil lässt sich darin nicht markieren. Signiert ist:
%1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>sealpad cannot lock its folder %1: it may be read-only.</source>
        <translation>sealpad kann seinen Ordner %1 nicht sperren: Er ist vielleicht schreibgeschützt.</translation>
    </message>
    <message>
        <source>sealpad is already running on the folder %1 (process %2 on %3). Use that window, or end it first.</source>
        <translation>sealpad läuft bereits auf dem Ordner %1 (Prozess %2 auf %3). Verwenden Sie dieses Fenster, oder beenden Sie es zuerst.</translation>
    </message>
    <message>
        <source>The folder %1 is in use by sealpad on the computer &quot;%2&quot; (process %3), as its lock file %4 says.</source>
        <translation>Der Ordner %1 wird von sealpad auf dem Computer „%2“ (Prozess %3) verwendet, wie seine Sperrdatei %4 sagt.</translation>
    </message>
    <message>
        <source>If sealpad no longer runs there (the drive was taken away without quitting it), this computer can take the folder over. While both use it, keys and settings may be lost.

Take the folder over?</source>
        <translation>Wenn sealpad dort nicht mehr läuft (das Laufwerk wurde entfernt, ohne es zu beenden), kann dieser Computer den Ordner übernehmen. Solange beide ihn verwenden, können Schlüssel und Einstellungen verloren gehen.

Den Ordner übernehmen?</translation>
    </message>
</context>
</TS>
