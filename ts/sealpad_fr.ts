<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>GnuPG %1 from this folder, GPGME %2</source>
        <translation>GnuPG %1 de ce dossier, GPGME %2</translation>
    </message>
    <message>
        <source>GnuPG %1 from %2, GPGME %3</source>
        <translation>GnuPG %1 de %2, GPGME %3</translation>
    </message>
    <message>
        <source>About </source>
        <translation>À propos de </translation>
    </message>
    <message>
        <source>&lt;center&gt;This application allows simple encryption and decryption of text messages or files.&lt;br&gt;It&apos;s licensed under the GNU General Public License version 2.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Developer:&lt;/b&gt;&lt;br&gt;The sealpad developers&lt;br&gt;&lt;br&gt;&lt;b&gt;Translation:&lt;/b&gt;&lt;br&gt;The sealpad translators (pt_br, fr, ru, es)&lt;br&gt;&lt;br&gt;If you have any questions or suggestions, write to sealpad@example.org.&lt;br&gt;Or join the chat at xmpp:sealpad@conference.example.org&lt;/center&gt;</source>
        <translation>&lt;center&gt;Cette application permet de chiffrer et de déchiffrer simplement des messages texte ou des fichiers.&lt;br&gt;Elle est distribuée sous la licence publique générale GNU (GPL) version 2.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Développeurs :&lt;/b&gt;&lt;br&gt;Les développeurs de sealpad&lt;br&gt;&lt;br&gt;&lt;b&gt;Traduction :&lt;/b&gt;&lt;br&gt;Les traducteurs de sealpad (pt_br, fr, ru, es)&lt;br&gt;&lt;br&gt;Pour toute question ou suggestion, écrivez à sealpad@example.org.&lt;br&gt;Vous pouvez aussi rejoindre le salon de discussion xmpp:sealpad@conference.example.org&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>AttachmentTableModel</name>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Content Type</source>
        <translation>Type de contenu</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
</context>
<context>
    <name>Attachments</name>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Save this file</source>
        <translation>Enregistrer ce fichier</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Impossible d&apos;écrire le fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>Save All...</source>
        <translation>Tout enregistrer...</translation>
    </message>
    <message>
        <source>Save every file into a folder</source>
        <translation>Enregistrer tous les fichiers dans un dossier</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Enregistrer tous les fichiers</translation>
    </message>
    <message>
        <source>The file %1 exists already. Replace it?</source>
        <translation>Le fichier %1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Open this file with the program the desktop chooses</source>
        <translation>Ouvrir ce fichier avec le programme que choisit le bureau</translation>
    </message>
    <message>
        <source>Open Attached File</source>
        <translation>Ouvrir le fichier joint</translation>
    </message>
    <message>
        <source>%1 comes from a message. A file from a message can harm your computer, also when the message is signed by someone you know.

Open it with the program the desktop chooses?</source>
        <translation>%1 provient d&apos;un message. Un fichier reçu dans un message peut nuire à votre ordinateur, même si le message est signé par quelqu&apos;un que vous connaissez.

L&apos;ouvrir avec le programme que choisit le bureau ?</translation>
    </message>
    <message>
        <source>No program was found that opens %1.</source>
        <translation>Aucun programme n&apos;a été trouvé pour ouvrir %1.</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
</context>
<context>
    <name>Core::Context</name>
    <message>
        <source>GnuPG stopped responding and was ended.</source>
        <translation>GnuPG ne répondait plus et a été arrêté.</translation>
    </message>
    <message>
        <source>The key database is locked by process %1 on the computer &quot;%2&quot;. If no program on that computer uses this folder any more, delete the file %3.</source>
        <translation>La base de clés est verrouillée par le processus %1 sur l&apos;ordinateur « %2 ». Si plus aucun programme de cet ordinateur n&apos;utilise ce dossier, supprimez le fichier %3.</translation>
    </message>
    <message>
        <source>The key database %1 cannot be read (%2). Restore it from a backup, or move it away to start with an empty one.</source>
        <translation>La base de clés %1 ne peut pas être lue (%2). Restaurez-la à partir d&apos;une sauvegarde, ou déplacez-la ailleurs pour repartir d&apos;une base vide.</translation>
    </message>
    <message>
        <source>The key server %1 cannot be reached: nothing answers at its address, the network is down, or no secure connection could be made with it.</source>
        <translation>Le serveur de clés %1 est injoignable : rien ne répond à son adresse, le réseau est coupé, ou aucune connexion sécurisée n&apos;a pu être établie avec lui.</translation>
    </message>
    <message>
        <source>The key server %1 cannot be reached: nothing answers at its address, or the network is down.</source>
        <translation>Le serveur de clés %1 est injoignable : rien ne répond à son adresse, ou le réseau est coupé.</translation>
    </message>
    <message>
        <source>The name of the key server %1 cannot be resolved: check its address in the settings, and the network connection.</source>
        <translation>Le nom du serveur de clés %1 ne peut pas être résolu : vérifiez son adresse dans les paramètres, ainsi que la connexion réseau.</translation>
    </message>
    <message>
        <source>The key server %1 did not answer in time, or its answer did not end: the operation was stopped, and nothing was changed.</source>
        <translation>Le serveur de clés %1 n&apos;a pas répondu à temps, ou sa réponse ne finissait pas : l&apos;opération a été arrêtée et rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The key server %1 sent an answer that holds no usable key data.</source>
        <translation>Le serveur de clés %1 a envoyé une réponse sans données de clé utilisables.</translation>
    </message>
    <message>
        <source>The key server %1 has no such key.</source>
        <translation>Le serveur de clés %1 n&apos;a pas cette clé.</translation>
    </message>
    <message>
        <source>The key server %1 could not be used: %2</source>
        <translation>Le serveur de clés %1 n&apos;a pas pu être utilisé : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no key server address: set one such as hkps://keys.openpgp.org in the settings.</source>
        <translation>« %1 » n&apos;est pas une adresse de serveur de clés : indiquez-en une comme hkps://keys.openpgp.org dans les paramètres.</translation>
    </message>
    <message>
        <source>The key server cannot be set in %1: %2</source>
        <translation>Le serveur de clés ne peut pas être inscrit dans %1 : %2</translation>
    </message>
    <message>
        <source>The key server %1 knows no key for &quot;%2&quot;.</source>
        <translation>Le serveur de clés %1 ne connaît aucune clé pour « %2 ».</translation>
    </message>
</context>
<context>
    <name>Core::SelfCheck</name>
    <message>
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>%1: ok</source>
        <translation>%1 : ok</translation>
    </message>
    <message>
        <source>%1: FAILED (%2)</source>
        <translation>%1 : ÉCHEC (%2)</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>aucune raison indiquée</translation>
    </message>
    <message>
        <source>All checks passed.</source>
        <translation>Toutes les vérifications ont réussi.</translation>
    </message>
    <message>
        <source>The check failed at: %1</source>
        <translation>La vérification a échoué à l’étape : %1</translation>
    </message>
    <message>
        <source>Start GnuPG</source>
        <translation>Démarrer GnuPG</translation>
    </message>
    <message>
        <source>GnuPG %1: %2 (%3)</source>
        <translation>GnuPG %1 : %2 (%3)</translation>
    </message>
    <message>
        <source>from this folder</source>
        <translation>de ce dossier</translation>
    </message>
    <message>
        <source>not from this folder</source>
        <translation>pas de ce dossier</translation>
    </message>
    <message>
        <source>Use the folder&apos;s GnuPG</source>
        <translation>Utiliser le GnuPG du dossier</translation>
    </message>
    <message>
        <source>the folder carries GnuPG, but another one is in use</source>
        <translation>le dossier contient GnuPG, mais un autre est utilisé</translation>
    </message>
    <message>
        <source>Generate a Curve 25519 key</source>
        <translation>Générer une clé Curve 25519</translation>
    </message>
    <message>
        <source>the new key cannot be found or cannot encrypt</source>
        <translation>la nouvelle clé est introuvable ou ne peut pas chiffrer</translation>
    </message>
    <message>
        <source>GnuPG&apos;s agent: %1</source>
        <translation>Agent de GnuPG : %1</translation>
    </message>
    <message>
        <source>Use the folder&apos;s agent</source>
        <translation>Utiliser l’agent du dossier</translation>
    </message>
    <message>
        <source>the agent is not the folder&apos;s</source>
        <translation>l’agent n’est pas celui du dossier</translation>
    </message>
    <message>
        <source>Encrypt and decrypt a text</source>
        <translation>Chiffrer et déchiffrer un texte</translation>
    </message>
    <message>
        <source>the decrypted text differs</source>
        <translation>le texte déchiffré diffère</translation>
    </message>
    <message>
        <source>Sign and verify the text</source>
        <translation>Signer et vérifier le texte</translation>
    </message>
    <message>
        <source>the signature was not found good</source>
        <translation>la signature n’a pas été reconnue comme bonne</translation>
    </message>
    <message>
        <source>the signed text differs</source>
        <translation>le texte signé diffère</translation>
    </message>
    <message>
        <source>Stop the agent</source>
        <translation>Arrêter l’agent</translation>
    </message>
    <message>
        <source>gpgconf does not name the agent&apos;s socket</source>
        <translation>gpgconf n’indique pas la socket de l’agent</translation>
    </message>
    <message>
        <source>its socket %1 is still there</source>
        <translation>sa socket %1 est toujours là</translation>
    </message>
    <message>
        <source>Qt %1: %2</source>
        <translation>Qt %1 : %2</translation>
    </message>
    <message>
        <source>GPGME %1: %2</source>
        <translation>GPGME %1 : %2</translation>
    </message>
    <message>
        <source>Make a temporary key database</source>
        <translation>Créer une base de clés temporaire</translation>
    </message>
    <message>
        <source>Temporary key database: %1</source>
        <translation>Base de clés temporaire : %1</translation>
    </message>
    <message>
        <source>Remove the temporary key database</source>
        <translation>Supprimer la base de clés temporaire</translation>
    </message>
    <message>
        <source>%1 is still there</source>
        <translation>%1 est toujours là</translation>
    </message>
</context>
<context>
    <name>CryptoReport</name>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>expirée</translation>
    </message>
    <message>
        <source>revoked</source>
        <translation>révoquée</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>désactivée</translation>
    </message>
    <message>
        <source>no encryption subkey</source>
        <translation>aucune sous-clé de chiffrement</translation>
    </message>
    <message>
        <source>its encryption subkeys are expired or revoked</source>
        <translation>ses sous-clés de chiffrement ont expiré ou sont révoquées</translation>
    </message>
    <message>
        <source>Error encrypting</source>
        <translation>Erreur de chiffrement</translation>
    </message>
    <message>
        <source>Error decrypting</source>
        <translation>Erreur de déchiffrement</translation>
    </message>
    <message>
        <source>A key that is not in the key database: %1</source>
        <translation>Une clé absente de la base de clés : %1</translation>
    </message>
    <message>
        <source>%1, key ID %2: %3</source>
        <translation>%1, ID de clé %2 : %3</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt;, key ID %3: %4</source>
        <translation>%1 &lt;%2&gt;, ID de clé %3 : %4</translation>
    </message>
    <message>
        <source>Nothing has been encrypted: these keys cannot be used.</source>
        <translation>Rien n&apos;a été chiffré : ces clés ne peuvent pas être utilisées.</translation>
    </message>
    <message>
        <source>a hidden recipient</source>
        <translation>un destinataire masqué</translation>
    </message>
    <message>
        <source>There is no secret key for this message. It is encrypted for:</source>
        <translation>Il n&apos;y a pas de clé privée pour ce message. Il est chiffré pour :</translation>
    </message>
    <message>
        <source>The text is signed, not encrypted: there is nothing to decrypt.</source>
        <translation>Le texte est signé, pas chiffré : il n&apos;y a rien à déchiffrer.</translation>
    </message>
    <message>
        <source>The file is signed, not encrypted: there is nothing to decrypt.</source>
        <translation>Le fichier est signé, pas chiffré : il n&apos;y a rien à déchiffrer.</translation>
    </message>
    <message>
        <source>There is no encrypted message in the text.</source>
        <translation>Le texte ne contient aucun message chiffré.</translation>
    </message>
    <message>
        <source>There is no encrypted message in the file.</source>
        <translation>Le fichier ne contient aucun message chiffré.</translation>
    </message>
    <message>
        <source>No Signing Key</source>
        <translation>Aucune clé de signature</translation>
    </message>
    <message>
        <source>No key to sign with is chosen. Choose one of your keys under &quot;Sign with&quot; in the main window or in the settings.</source>
        <translation>Aucune clé de signature n&apos;est choisie. Choisissez l&apos;une de vos clés dans « Signer avec », dans la fenêtre principale ou dans les paramètres.</translation>
    </message>
</context>
<context>
    <name>DecryptCommand</name>
    <message>
        <source>Decrypting...</source>
        <translation>Déchiffrement...</translation>
    </message>
    <message>
        <source>Unsupported algorithm</source>
        <translation>Algorithme non pris en charge</translation>
    </message>
</context>
<context>
    <name>DeleteCommand</name>
    <message>
        <source>Delete Keys</source>
        <translation>Supprimer des clés</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Aucune clé n&apos;est sélectionnée : sélectionnez-en une dans la liste.</translation>
    </message>
    <message>
        <source>The ticked keys are not the selected ones. Which keys do you want to delete?</source>
        <translation>Les clés cochées ne sont pas les clés sélectionnées. Quelles clés voulez-vous supprimer ?</translation>
    </message>
    <message>
        <source>&amp;Ticked Keys</source>
        <translation>Clés &amp;cochées</translation>
    </message>
    <message>
        <source>&amp;Selected Keys</source>
        <translation>Clés &amp;sélectionnées</translation>
    </message>
    <message>
        <source>No key is ticked: deleting the selected keys.</source>
        <translation>Aucune clé n&apos;est cochée : suppression des clés sélectionnées.</translation>
    </message>
    <message>
        <source>No key is ticked: tick the boxes of the keys to delete.</source>
        <translation>Aucune clé n&apos;est cochée : cochez les cases des clés à supprimer.</translation>
    </message>
    <message>
        <source>, with its secret key</source>
        <translation>, avec sa clé privée</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete these %1 keys? Each of them is listed below.</source>
        <translation>Voulez-vous vraiment supprimer ces %1 clés ? Chacune d&apos;elles est listée ci-dessous.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete these keys?

%1</source>
        <translation>Voulez-vous vraiment supprimer ces clés ?

%1</translation>
    </message>
    <message>
        <source>Secret keys are deleted too and cannot be recovered without a backup.</source>
        <translation>Les clés privées sont aussi supprimées et ne peuvent pas être récupérées sans sauvegarde.</translation>
    </message>
    <message>
        <source>The action cannot be undone.</source>
        <translation>Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Suppression...</translation>
    </message>
</context>
<context>
    <name>EditorSession</name>
    <message>
        <source>The message names a character set that is not known here (%1); its text is shown as UTF-8.</source>
        <translation>Le message indique un jeu de caractères inconnu ici (%1) ; son texte est affiché en UTF-8.</translation>
    </message>
    <message>
        <source>The decrypted text is a MIME message: Split shows its text, and its files in the attachment list.</source>
        <translation>Le texte déchiffré est un message MIME : Séparer affiche son texte, et ses fichiers dans la liste des pièces jointes.</translation>
    </message>
    <message>
        <source>Nothing could be split off the message.</source>
        <translation>Rien n&apos;a pu être séparé du message.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Impossible d&apos;écrire le fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>Printing failed</source>
        <translation>Échec de l&apos;impression</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Impossible de lire le fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Fichier chargé</translation>
    </message>
    <message>
        <source>File loaded (%1)</source>
        <translation>Fichier chargé (%1)</translation>
    </message>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 avec BOM</translation>
    </message>
    <message>
        <source>Replace Encrypted File</source>
        <translation>Remplacer le fichier chiffré</translation>
    </message>
    <message>
        <source>This file holds an encrypted message. Replace it with the decrypted text?</source>
        <translation>Ce fichier contient un message chiffré. Le remplacer par le texte déchiffré ?</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>The text holds characters that %1 cannot store.
Save the file as UTF-8 instead?</source>
        <translation>Le texte contient des caractères que %1 ne peut pas enregistrer.
Enregistrer plutôt le fichier en UTF-8 ?</translation>
    </message>
    <message>
        <source>Saved &apos;%1&apos;</source>
        <translation>« %1 » enregistré</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Texte non enregistré</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Le document a été modifié.
Voulez-vous enregistrer les modifications ?</translation>
    </message>
</context>
<context>
    <name>EncryptCommand</name>
    <message>
        <source>Encrypt</source>
        <translation>Chiffrer</translation>
    </message>
    <message>
        <source>No recipient is ticked: tick the boxes of the recipients&apos; keys in the key list.</source>
        <translation>Aucun destinataire n&apos;est coché : cochez dans la liste les cases des clés des destinataires.</translation>
    </message>
    <message>
        <source>No key is ticked: encrypting for the selected keys.</source>
        <translation>Aucune clé n&apos;est cochée : chiffrement pour les clés sélectionnées.</translation>
    </message>
    <message>
        <source>Encrypting and signing...</source>
        <translation>Chiffrement et signature...</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Chiffrement...</translation>
    </message>
</context>
<context>
    <name>ExpiryCommand</name>
    <message>
        <source>Change Expiry Date</source>
        <translation>Modifier la date d&apos;expiration</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Aucune clé n&apos;est sélectionnée : sélectionnez-en une dans la liste.</translation>
    </message>
    <message>
        <source>Only the expiry date of an own key pair can be changed.</source>
        <translation>Seule la date d&apos;expiration de vos propres paires de clés peut être modifiée.</translation>
    </message>
    <message>
        <source>Changing the expiry date...</source>
        <translation>Modification de la date d&apos;expiration...</translation>
    </message>
    <message>
        <source>The expiry date could not be changed:
%1</source>
        <translation>La date d&apos;expiration n&apos;a pas pu être modifiée :
%1</translation>
    </message>
    <message>
        <source>The expiry date has been changed.</source>
        <translation>La date d&apos;expiration a été modifiée.</translation>
    </message>
</context>
<context>
    <name>ExpiryDialog</name>
    <message>
        <source>Change Expiry Date</source>
        <translation>Modifier la date d&apos;expiration</translation>
    </message>
    <message>
        <source>Key: %1
Key ID: %2</source>
        <translation>Clé : %1
ID de clé : %2</translation>
    </message>
    <message>
        <source>Never Expire</source>
        <translation>N&apos;expire jamais</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Export Keys Error</source>
        <translation>Erreur d&apos;exportation des clés</translation>
    </message>
    <message>
        <source>No Keys Selected</source>
        <translation>Aucune clé sélectionnée</translation>
    </message>
    <message>
        <source>Export Keys</source>
        <translation>Exporter des clés</translation>
    </message>
    <message>
        <source>No key is ticked: tick the boxes of the keys to export.</source>
        <translation>Aucune clé n&apos;est cochée : cochez les cases des clés à exporter.</translation>
    </message>
    <message>
        <source>No key is ticked: exporting the selected keys.</source>
        <translation>Aucune clé n&apos;est cochée : export des clés sélectionnées.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportation...</translation>
    </message>
    <message>
        <source>The keys could not be exported:
%1</source>
        <translation>Les clés n&apos;ont pas pu être exportées :
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) appended to the text</source>
        <translation>
            <numerusform>%n clé ajoutée au texte</numerusform>
            <numerusform>%n clés ajoutées au texte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) exported to the clipboard</source>
        <translation>
            <numerusform>%n clé exportée vers le presse-papiers</numerusform>
            <numerusform>%n clés exportées vers le presse-papiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Key To File</source>
        <translation>Exporter la clé vers un fichier</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Impossible d&apos;écrire le fichier %1 :
%2.</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) exported to %1</source>
        <translation>
            <numerusform>%n clé exportée vers %1</numerusform>
            <numerusform>%n clés exportées vers %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileCommand</name>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Chiffrer</translation>
    </message>
    <message>
        <source>No recipient is ticked: tick the boxes of the recipients&apos; keys.</source>
        <translation>Aucun destinataire n&apos;est coché : cochez les cases des clés des destinataires.</translation>
    </message>
    <message>
        <source>Encrypt / Decrypt File</source>
        <translation>Chiffrer / déchiffrer un fichier</translation>
    </message>
    <message>
        <source>There is no output file: enter the file to write to under Output.</source>
        <translation>Aucun fichier de sortie : indiquez sous Sortie le fichier à écrire.</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>C&apos;est un dossier</translation>
    </message>
    <message>
        <source>No such folder</source>
        <translation>Le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>The folder is read-only</source>
        <translation>Le dossier est en lecture seule</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Impossible d&apos;écrire le fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>The file %1 exists. Replace it?</source>
        <translation>Le fichier %1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Encrypting and signing...</source>
        <translation>Chiffrement et signature...</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Chiffrement...</translation>
    </message>
    <message>
        <source>Unsupported algorithm</source>
        <translation>Algorithme non pris en charge</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Déchiffrement...</translation>
    </message>
    <message>
        <source>Error signing</source>
        <translation>Erreur de signature</translation>
    </message>
    <message>
        <source>Signing...</source>
        <translation>Signature...</translation>
    </message>
    <message>
        <source>Error verifying</source>
        <translation>Erreur de vérification</translation>
    </message>
    <message>
        <source>There is no signature in the file.</source>
        <translation>Le fichier ne contient aucune signature.</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>couldn&apos;t open file: </source>
        <translation>impossible d&apos;ouvrir le fichier : </translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Impossible de lire le fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>Decrypted into %1</source>
        <translation>Déchiffré dans %1</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Import Key</source>
        <translation>Importer une clé</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Impossible de lire le fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>Impossible de lire le fichier %1.</translation>
    </message>
</context>
<context>
    <name>FileEncryptionDialog</name>
    <message>
        <source>Encrypt / Decrypt File</source>
        <translation>Chiffrer / déchiffrer un fichier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;Déchiffrer</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Chiffrer</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Output saved to %1</source>
        <translation>Sortie enregistrée dans %1</translation>
    </message>
    <message>
        <source>&amp;Sign</source>
        <translation>&amp;Signer</translation>
    </message>
    <message>
        <source>Verif&amp;y</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>Sign with my key as well</source>
        <translation>Signer aussi avec ma clé</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Signed file</source>
        <translation>Fichier signé</translation>
    </message>
    <message>
        <source>&amp;Binary output instead of armoured text</source>
        <translation>Sortie &amp;binaire au lieu de texte ASCII</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Find the previous place (Shift+F3)</source>
        <translation>Rechercher l&apos;occurrence précédente (Maj+F3)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Find the next place (F3)</source>
        <translation>Rechercher l&apos;occurrence suivante (F3)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>Fermer la barre de recherche (Échap)</translation>
    </message>
</context>
<context>
    <name>GpgWin</name>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Ouvrir un fichier existant</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save the current file</source>
        <translation>Enregistrer le fichier actuel</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>Save the current file as...</source>
        <translation>Enregistrer le fichier actuel sous...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Imprimer le document</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit Program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo Last Edit Action</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Paste Text From Clipboard</source>
        <translation>Coller le texte du presse-papiers</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Cut the current selection&apos;s contents to the clipboard</source>
        <translation>Couper la sélection et la placer dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the current selection&apos;s contents to the clipboard</source>
        <translation>Copier la sélection dans le presse-papiers</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Select the whole text</source>
        <translation>Sélectionner tout le texte</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Open settings dialog</source>
        <translation>Ouvrir la fenêtre des paramètres</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Chiffrer</translation>
    </message>
    <message>
        <source>Encrypt Message</source>
        <translation>Chiffrer le message</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;Déchiffrer</translation>
    </message>
    <message>
        <source>Decrypt Message</source>
        <translation>Déchiffrer le message</translation>
    </message>
    <message>
        <source>&amp;File Encryption</source>
        <translation>Chiffrement de &amp;fichier</translation>
    </message>
    <message>
        <source>Encrypt/Decrypt File</source>
        <translation>Chiffrer ou déchiffrer un fichier</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Import New Key From File</source>
        <translation>Importer une nouvelle clé depuis un fichier</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>É&amp;diteur</translation>
    </message>
    <message>
        <source>Import New Key From Editor</source>
        <translation>Importer une nouvelle clé depuis l&apos;éditeur</translation>
    </message>
    <message>
        <source>&amp;Clipboard</source>
        <translation>&amp;Presse-papiers</translation>
    </message>
    <message>
        <source>Import New Key From Clipboard</source>
        <translation>Importer une nouvelle clé depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Key Management</source>
        <translation>Gestion des clés</translation>
    </message>
    <message>
        <source>Open Key Management</source>
        <translation>Ouvrir la gestion des clés</translation>
    </message>
    <message>
        <source>Import Key</source>
        <translation>Importer une clé</translation>
    </message>
    <message>
        <source>Open Import New Key Dialog</source>
        <translation>Ouvrir la fenêtre d&apos;importation de clés</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Afficher les informations sur l&apos;application</translation>
    </message>
    <message>
        <source>Append Selected Key(s) To Text</source>
        <translation>Ajouter les clés sélectionnées au texte</translation>
    </message>
    <message>
        <source>Append The Selected Keys To Text in Editor</source>
        <translation>Ajouter les clés sélectionnées au texte de l&apos;éditeur</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Crypt</source>
        <translation>&amp;Chiffrement</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>C&amp;lés</translation>
    </message>
    <message>
        <source>&amp;Import Key From...</source>
        <translation>&amp;Importer une clé depuis...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Afficha&amp;ge</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Crypt</source>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clés</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Encrypt for:</source>
        <translation>Chiffrer pour :</translation>
    </message>
    <message>
        <source>Attached files:</source>
        <translation>Fichiers joints :</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Key Database</source>
        <translation>Base de clés</translation>
    </message>
    <message>
        <source>The keys cannot be listed:
%1</source>
        <translation>Impossible de lister les clés :
%1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Redo the Last Undone Edit</source>
        <translation>Rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation>Rec&amp;hercher...</translation>
    </message>
    <message>
        <source>Find a Text in the Editor</source>
        <translation>Rechercher un texte dans l&apos;éditeur</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Rechercher le &amp;suivant</translation>
    </message>
    <message>
        <source>Find the Next Place of the Text</source>
        <translation>Rechercher l&apos;occurrence suivante du texte</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Rechercher le précé&amp;dent</translation>
    </message>
    <message>
        <source>Find the Previous Place of the Text</source>
        <translation>Rechercher l&apos;occurrence précédente du texte</translation>
    </message>
    <message>
        <source>&amp;Sign</source>
        <translation>&amp;Signer</translation>
    </message>
    <message>
        <source>Sign the text with your key; it stays readable</source>
        <translation>Signer le texte avec votre clé ; il reste lisible</translation>
    </message>
    <message>
        <source>Encrypt and Si&amp;gn</source>
        <translation>Chiffrer et si&amp;gner</translation>
    </message>
    <message>
        <source>Encrypt the text for the ticked keys and sign it</source>
        <translation>Chiffrer le texte pour les clés cochées et le signer</translation>
    </message>
    <message>
        <source>Verif&amp;y</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>Check the signatures of a signed text</source>
        <translation>Vérifier les signatures d&apos;un texte signé</translation>
    </message>
    <message>
        <source>&amp;Generate Key Pair...</source>
        <translation>&amp;Générer une paire de clés...</translation>
    </message>
    <message>
        <source>Generate a New Key Pair of Your Own</source>
        <translation>Générer votre propre paire de clés</translation>
    </message>
    <message>
        <source>Sign with:</source>
        <translation>Signer avec :</translation>
    </message>
    <message>
        <source>Message Too Large</source>
        <translation>Message trop volumineux</translation>
    </message>
    <message>
        <source>The decrypted message is larger than %1 MiB, the most the editor takes. The editor keeps its text.

Decrypt the message into a file instead?</source>
        <translation>Le message déchiffré dépasse %1 Mio, la taille maximale acceptée par l&apos;éditeur. L&apos;éditeur conserve son texte.

Déchiffrer plutôt le message dans un fichier ?</translation>
    </message>
    <message>
        <source>Binary Data</source>
        <translation>Données binaires</translation>
    </message>
    <message>
        <source>The decrypted message holds binary data, which the editor cannot show. The editor keeps its text.

Save the data to a file?</source>
        <translation>Le message déchiffré contient des données binaires, que l&apos;éditeur ne peut pas afficher. L&apos;éditeur conserve son texte.

Enregistrer les données dans un fichier ?</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guide d&apos;utilisation</translation>
    </message>
    <message>
        <source>Show the user guide</source>
        <translation>Afficher le guide d&apos;utilisation</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Séparer</translation>
    </message>
    <message>
        <source>&amp;Look Up on Key Server...</source>
        <translation>&amp;Rechercher sur le serveur de clés...</translation>
    </message>
    <message>
        <source>Find keys on the key server and import them</source>
        <translation>Trouver des clés sur le serveur de clés et les importer</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>User Guide</source>
        <translation>Guide d&apos;utilisation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Go back (%1)</source>
        <translation>Revenir en arrière (%1)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Go forward (%1)</source>
        <translation>Aller en avant (%1)</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Début</translation>
    </message>
    <message>
        <source>Go to the start of the guide (%1)</source>
        <translation>Aller au début du guide (%1)</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>Find a text in the guide (%1)</source>
        <translation>Rechercher un texte dans le guide (%1)</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>The user guide %1 is missing.</source>
        <translation>Le guide de l&apos;utilisateur %1 est introuvable.</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Ouvrir le lien</translation>
    </message>
    <message>
        <source>This link leads out of the guide, to:

%1

Open it with the desktop&apos;s program for it?</source>
        <translation>Ce lien mène hors du guide, vers :

%1

L&apos;ouvrir avec le programme que le bureau prévoit pour cela ?</translation>
    </message>
    <message>
        <source>No program to show %1 was found</source>
        <translation>Aucun programme permettant d&apos;afficher %1 n&apos;a été trouvé</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Import Key</source>
        <translation>Importer une clé</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Impossible de lire le fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importation...</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) imported or changed</source>
        <translation>
            <numerusform>%n clé importée ou modifiée</numerusform>
            <numerusform>%n clés importées ou modifiées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>Keys found: %1</source>
        <translation>Clés trouvées : %1</translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation>Importées : %1</translation>
    </message>
    <message>
        <source>Unchanged: %1</source>
        <translation>Inchangées : %1</translation>
    </message>
    <message>
        <source>Secret keys imported: %1</source>
        <translation>Clés privées importées : %1</translation>
    </message>
    <message>
        <source>New user ids: %1</source>
        <translation>Nouveaux ID d&apos;utilisateur : %1</translation>
    </message>
    <message>
        <source>New subkeys: %1</source>
        <translation>Nouvelles sous-clés : %1</translation>
    </message>
    <message>
        <source>New signatures: %1</source>
        <translation>Nouvelles signatures : %1</translation>
    </message>
    <message>
        <source>New revocations: %1</source>
        <translation>Nouvelles révocations : %1</translation>
    </message>
    <message>
        <source>Secret keys unchanged: %1</source>
        <translation>Clés privées inchangées : %1</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Non importées : %1</translation>
    </message>
    <message>
        <source>The keys could not be imported:
%1</source>
        <translation>Les clés n&apos;ont pas pu être importées :
%1</translation>
    </message>
    <message>
        <source>GnuPG found no key in the input: nothing was imported.</source>
        <translation>GnuPG n&apos;a trouvé aucune clé dans l&apos;entrée : rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Import Key</source>
        <translation>Importer une clé</translation>
    </message>
    <message>
        <source>New: %1</source>
        <translation>Nouvelle : %1</translation>
    </message>
    <message>
        <source>Updated: %1</source>
        <translation>Mise à jour : %1</translation>
    </message>
    <message>
        <source>, with its secret key</source>
        <translation>, avec sa clé privée</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre clé</numerusform>
            <numerusform>et %n autres clés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportSourceDialog</name>
    <message>
        <source>Import Key</source>
        <translation>Importer une clé</translation>
    </message>
    <message>
        <source>Import Key From...</source>
        <translation>Importer une clé depuis...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>É&amp;diteur</translation>
    </message>
    <message>
        <source>&amp;Clipboard</source>
        <translation>&amp;Presse-papiers</translation>
    </message>
</context>
<context>
    <name>JobProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>JobSlot</name>
    <message>
        <source>Please Wait</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Another operation is still running. Try again when it has finished.</source>
        <translation>Une autre opération est encore en cours. Réessayez quand elle sera terminée.</translation>
    </message>
</context>
<context>
    <name>KeyDetailsDialog</name>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Owner details</source>
        <translation>Informations sur le propriétaire</translation>
    </message>
    <message>
        <source>Key details</source>
        <translation>Informations sur la clé</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Empreinte</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>E-Mail Address:</source>
        <translation>Adresse e-mail :</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire :</translation>
    </message>
    <message>
        <source>Key size:</source>
        <translation>Taille de la clé :</translation>
    </message>
    <message>
        <source>Expires on: </source>
        <translation>Expire le : </translation>
    </message>
    <message>
        <source>Created on: </source>
        <translation>Créée le : </translation>
    </message>
    <message>
        <source>Algorithm: </source>
        <translation>Algorithme : </translation>
    </message>
    <message>
        <source>Private Key</source>
        <translation>Clé privée</translation>
    </message>
    <message>
        <source>Export Private Key</source>
        <translation>Exporter la clé privée</translation>
    </message>
    <message>
        <source>Key Details</source>
        <translation>Détails de la clé</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indéfinie</translation>
    </message>
    <message>
        <source>never</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>marginal</source>
        <translation>marginale</translation>
    </message>
    <message>
        <source>full</source>
        <translation>totale</translation>
    </message>
    <message>
        <source>ultimate</source>
        <translation>ultime</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>revoked</source>
        <translation>révoquée</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>invalide</translation>
    </message>
    <message>
        <source>sign</source>
        <translation>signature</translation>
    </message>
    <message>
        <source>certify</source>
        <translation>certification</translation>
    </message>
    <message>
        <source>encrypt</source>
        <translation>chiffrement</translation>
    </message>
    <message>
        <source>authenticate</source>
        <translation>authentification</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>expirée</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>désactivée</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>valide</translation>
    </message>
    <message>
        <source>Owner trust:</source>
        <translation>Confiance envers le propriétaire :</translation>
    </message>
    <message>
        <source>User IDs</source>
        <translation>ID d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Validité</translation>
    </message>
    <message>
        <source>Subkeys</source>
        <translation>Sous-clés</translation>
    </message>
    <message>
        <source>Key ID</source>
        <translation>ID de clé</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithme</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Création</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expiration</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>KeyFileDialog</name>
    <message>
        <source>Key Files</source>
        <translation>Fichiers de clés</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Open Key</source>
        <translation>Ouvrir une clé</translation>
    </message>
    <message>
        <source>Export Key To File</source>
        <translation>Exporter la clé vers un fichier</translation>
    </message>
</context>
<context>
    <name>KeyGenCommand</name>
    <message>
        <source>Generating Key...</source>
        <translation>Génération de la clé...</translation>
    </message>
    <message>
        <source>Collecting random data for key generation.
 This may take a while.
 To speed up the process use your computer
 (e.g. browse the net, listen to music,...)</source>
        <translation>Collecte de données aléatoires pour la génération de la clé.
 Cela peut prendre un moment.
 Pour accélérer le processus, utilisez votre ordinateur
 (naviguez sur Internet, écoutez de la musique...)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Generate Key</source>
        <translation>Générer une clé</translation>
    </message>
    <message>
        <source>The key could not be generated:
%1</source>
        <translation>La clé n&apos;a pas pu être générée :
%1</translation>
    </message>
    <message>
        <source>The key pair has been generated.

Fingerprint:
%1

Export a backup of its secret key and keep it in a safe place: open the key&apos;s details (Show Key Details) and choose &quot;Export Private Key&quot;.</source>
        <translation>La paire de clés a été générée.

Empreinte :
%1

Exportez une sauvegarde de sa clé privée et conservez-la en lieu sûr : ouvrez les détails de la clé (Afficher les détails de la clé) et choisissez « Exporter la clé privée ».</translation>
    </message>
</context>
<context>
    <name>KeyGenDialog</name>
    <message>
        <source>Generate Key</source>
        <translation>Générer une clé</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>E-Mail Address:</source>
        <translation>Adresse e-mail :</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire :</translation>
    </message>
    <message>
        <source>Key Size (in Bits):</source>
        <translation>Taille de la clé (en bits) :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Repeat Password:</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>Expiration Date:</source>
        <translation>Date d&apos;expiration :</translation>
    </message>
    <message>
        <source>Never Expire</source>
        <translation>N&apos;expire jamais</translation>
    </message>
    <message>
        <source>Password Strength:
Weak -&gt; Strong</source>
        <translation>Robustesse du mot de passe :
Faible -&gt; Forte</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algorithme :</translation>
    </message>
    <message>
        <source>Curve 25519 (recommended)</source>
        <translation>Curve 25519 (recommandé)</translation>
    </message>
    <message>
        <source>RSA</source>
        <translation>RSA</translation>
    </message>
    <message>
        <source>DSA and ElGamal (old)</source>
        <translation>DSA et ElGamal (ancien)</translation>
    </message>
    <message>
        <source>Password Strength</source>
        <translation>Robustesse du mot de passe</translation>
    </message>
    <message>
        <source>You have entered no password. The secret key will be stored without protection: anyone who gets a copy of it can use it.

Generate the key without a password?</source>
        <translation>Vous n&apos;avez saisi aucun mot de passe. La clé privée sera enregistrée sans protection : toute personne qui en obtient une copie pourra l&apos;utiliser.

Générer la clé sans mot de passe ?</translation>
    </message>
</context>
<context>
    <name>KeyHint</name>
    <message>
        <source>There are no keys yet. Generate a key pair of your own to receive encrypted messages, and import the public keys of the people you write to.</source>
        <translation>Il n&apos;y a encore aucune clé. Générez votre propre paire de clés pour recevoir des messages chiffrés, et importez les clés publiques des personnes à qui vous écrivez.</translation>
    </message>
    <message>
        <source>&amp;Generate Key Pair</source>
        <translation>&amp;Générer une paire de clés</translation>
    </message>
    <message>
        <source>&amp;Import Key</source>
        <translation>&amp;Importer une clé</translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Search by name, e-mail or key ID</source>
        <translation>Rechercher par nom, e-mail ou ID de clé</translation>
    </message>
    <message>
        <source>Key ID</source>
        <translation>ID de clé</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Validité</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expiration</translation>
    </message>
</context>
<context>
    <name>KeyMgmt</name>
    <message>
        <source>Key Management</source>
        <translation>Gestion des clés</translation>
    </message>
    <message>
        <source>&amp;Close Key Management</source>
        <translation>&amp;Fermer la gestion des clés</translation>
    </message>
    <message>
        <source>Close Key Management</source>
        <translation>Fermer la gestion des clés</translation>
    </message>
    <message>
        <source>Import From &amp;File</source>
        <translation>Importer depuis un &amp;fichier</translation>
    </message>
    <message>
        <source>Import New Key From File</source>
        <translation>Importer une nouvelle clé depuis un fichier</translation>
    </message>
    <message>
        <source>Import From &amp;Clipboard</source>
        <translation>Importer depuis le &amp;presse-papiers</translation>
    </message>
    <message>
        <source>Import New Key From Clipboard</source>
        <translation>Importer une nouvelle clé depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Export To &amp;Clipboard</source>
        <translation>Exporter vers le pr&amp;esse-papiers</translation>
    </message>
    <message>
        <source>Export Selected Key(s) To Clipboard</source>
        <translation>Exporter les clés sélectionnées vers le presse-papiers</translation>
    </message>
    <message>
        <source>Export To &amp;File</source>
        <translation>Exporter vers un fi&amp;chier</translation>
    </message>
    <message>
        <source>Export Selected Key(s) To File</source>
        <translation>Exporter les clés sélectionnées vers un fichier</translation>
    </message>
    <message>
        <source>Delete Selected Key(s)</source>
        <translation>Supprimer les clés sélectionnées</translation>
    </message>
    <message>
        <source>Delete the selected keys</source>
        <translation>Supprimer les clés sélectionnées</translation>
    </message>
    <message>
        <source>Delete Checked Key(s)</source>
        <translation>Supprimer les clés cochées</translation>
    </message>
    <message>
        <source>Delete the checked keys</source>
        <translation>Supprimer les clés cochées</translation>
    </message>
    <message>
        <source>Generate Key</source>
        <translation>Générer une clé</translation>
    </message>
    <message>
        <source>Generate New Key</source>
        <translation>Générer une nouvelle clé</translation>
    </message>
    <message>
        <source>Show Key Details</source>
        <translation>Afficher les détails de la clé</translation>
    </message>
    <message>
        <source>Show Details for this Key</source>
        <translation>Afficher les détails de cette clé</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Key</source>
        <translation>&amp;Clé</translation>
    </message>
    <message>
        <source>Crypt</source>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>Change Expir&amp;y Date...</source>
        <translation>Modifier la date d&apos;e&amp;xpiration...</translation>
    </message>
    <message>
        <source>Change the expiry date of the selected key pair</source>
        <translation>Modifier la date d&apos;expiration de la paire de clés sélectionnée</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit Program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>&amp;Look Up on Key Server...</source>
        <translation>&amp;Rechercher sur le serveur de clés...</translation>
    </message>
    <message>
        <source>Find keys on the key server and import them</source>
        <translation>Trouver des clés sur le serveur de clés et les importer</translation>
    </message>
    <message>
        <source>&amp;Refresh Keys from Key Server</source>
        <translation>&amp;Actualiser depuis le serveur de clés</translation>
    </message>
    <message>
        <source>Fetch the selected keys (or all) again, with their revocations and new expiry dates</source>
        <translation>Récupérer à nouveau les clés sélectionnées (ou toutes), avec leurs révocations et nouvelles dates d&apos;expiration</translation>
    </message>
    <message>
        <source>Send to Key &amp;Server...</source>
        <translation>Envoyer au &amp;serveur de clés...</translation>
    </message>
    <message>
        <source>Publish the selected own public key on the key server</source>
        <translation>Publier la clé publique personnelle sélectionnée sur le serveur de clés</translation>
    </message>
</context>
<context>
    <name>KeyParameters</name>
    <message>
        <source>  Name must not be empty.  
</source>
        <translation>  Le nom ne doit pas être vide.  
</translation>
    </message>
    <message>
        <source>  Name, E-Mail Address, Comment and Password must not contain line breaks.  
</source>
        <translation>  Le nom, l&apos;adresse e-mail, le commentaire et le mot de passe ne doivent pas contenir de saut de ligne.  
</translation>
    </message>
    <message>
        <source>  Name, E-Mail Address and Comment must not contain control characters.  
</source>
        <translation>  Le nom, l&apos;adresse e-mail et le commentaire ne doivent pas contenir de caractères de contrôle.  
</translation>
    </message>
    <message>
        <source>  Name, E-Mail Address and Comment must not begin or end with a space.  
</source>
        <translation>  Le nom, l&apos;adresse e-mail et le commentaire ne doivent ni commencer ni se terminer par un espace.  
</translation>
    </message>
    <message>
        <source>  Name and Comment must not contain the characters &lt; &gt; ( ).  
</source>
        <translation>  Le nom et le commentaire ne doivent pas contenir les caractères &lt; &gt; ( ).  
</translation>
    </message>
    <message>
        <source>  The e-mail address must look like name@example.org.  
</source>
        <translation>  L&apos;adresse e-mail doit être de la forme nom@example.org.  
</translation>
    </message>
    <message>
        <source>  Password and Repeat don&apos;t match.  </source>
        <translation>  Le mot de passe et sa confirmation ne correspondent pas.  </translation>
    </message>
</context>
<context>
    <name>KeyServerDialog</name>
    <message>
        <source>Look Up on Key Server</source>
        <translation>Rechercher sur le serveur de clés</translation>
    </message>
    <message>
        <source>Key server: %1</source>
        <translation>Serveur de clés : %1</translation>
    </message>
    <message>
        <source>Name, mail address, key ID or fingerprint</source>
        <translation>Nom, adresse électronique, identifiant de clé ou empreinte</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>User IDs</source>
        <translation>ID d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Key ID</source>
        <translation>ID de clé</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithme</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Création</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>The program asks the key server only when you search.</source>
        <translation>Le programme n&apos;interroge le serveur de clés que lorsque vous lancez une recherche.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Asking %1...</source>
        <translation>Interrogation de %1...</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>The search was stopped.</source>
        <translation>La recherche a été arrêtée.</translation>
    </message>
    <message>
        <source>The key server found more than %1 keys; the first %1 are shown. Search for something more precise.</source>
        <translation>Le serveur de clés a trouvé plus de %1 clés ; les %1 premières sont affichées. Précisez la recherche.</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) found. Select the keys to import.</source>
        <translation>
            <numerusform>%n clé trouvée. Sélectionnez les clés à importer.</numerusform>
            <numerusform>%n clés trouvées. Sélectionnez les clés à importer.</numerusform>
        </translation>
    </message>
    <message>
        <source>revoked</source>
        <translation>révoquée</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>expirée</translation>
    </message>
</context>
<context>
    <name>KeyServerReport</name>
    <message>
        <source>Revoked: %1. It can no longer be used.</source>
        <translation>Révoquée : %1. Elle ne peut plus être utilisée.</translation>
    </message>
    <message>
        <source>New expiry date of %1: %2</source>
        <translation>Nouvelle date d&apos;expiration de %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n new subkey(s).</source>
        <translation>
            <numerusform>%1 a %n nouvelle sous-clé.</numerusform>
            <numerusform>%1 a %n nouvelles sous-clés.</numerusform>
        </translation>
    </message>
    <message>
        <source>The key server has nothing new for these keys.</source>
        <translation>Le serveur de clés n&apos;a rien de nouveau pour ces clés.</translation>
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
        <translation>Cette clé a été révoquée.</translation>
    </message>
    <message>
        <source>This key has expired.</source>
        <translation>Cette clé a expiré.</translation>
    </message>
    <message>
        <source>This key has been disabled.</source>
        <translation>Cette clé a été désactivée.</translation>
    </message>
    <message>
        <source>This key is invalid.</source>
        <translation>Cette clé n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>This key has no usable encryption subkey.</source>
        <translation>Cette clé n&apos;a aucune sous-clé de chiffrement utilisable.</translation>
    </message>
    <message>
        <source>revoked</source>
        <translation>révoquée</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>expirée</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>désactivée</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>invalide</translation>
    </message>
    <message>
        <source>cannot encrypt</source>
        <translation>chiffrement impossible</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>valide</translation>
    </message>
    <message>
        <source>never</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>%1 (soon)</source>
        <translation>%1 (bientôt)</translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>ID de clé : %1</translation>
    </message>
    <message>
        <source>This key expires on %1.</source>
        <translation>Cette clé expire le %1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>date, time of day</comment>
        <translation>%1 à %2</translation>
    </message>
</context>
<context>
    <name>LookUpCommand</name>
    <message>
        <source>Fetching keys from %1...</source>
        <translation>Récupération des clés depuis %1...</translation>
    </message>
    <message>
        <source>Look Up on Key Server</source>
        <translation>Rechercher sur le serveur de clés</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) imported or changed</source>
        <translation>
            <numerusform>%n clé importée ou modifiée</numerusform>
            <numerusform>%n clés importées ou modifiées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PassphrasePrompt</name>
    <message>
        <source>Wrong password.</source>
        <translation>Mot de passe incorrect.</translation>
    </message>
    <message>
        <source>The message is encrypted with a password, not for a key.</source>
        <translation>Le message est chiffré avec un mot de passe, pas pour une clé.</translation>
    </message>
    <message>
        <source>Enter the password to decrypt it:</source>
        <translation>Saisissez le mot de passe pour le déchiffrer :</translation>
    </message>
    <message>
        <source>Enter the password of this key to decrypt the message:</source>
        <translation>Saisissez le mot de passe de cette clé pour déchiffrer le message :</translation>
    </message>
    <message>
        <source>Enter the password of this key to export its secret key:</source>
        <translation>Saisissez le mot de passe de cette clé pour exporter sa clé privée :</translation>
    </message>
    <message>
        <source>Enter the password of this key:</source>
        <translation>Saisissez le mot de passe de cette clé :</translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>ID de clé : %1</translation>
    </message>
    <message>
        <source>Key ID: %1 (subkey %2)</source>
        <translation>ID de clé : %1 (sous-clé %2)</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>Enter the password of this key to sign the message:</source>
        <translation>Saisissez le mot de passe de cette clé pour signer le message :</translation>
    </message>
    <message>
        <source>Enter the password of this key to change its expiry date:</source>
        <translation>Saisissez le mot de passe de cette clé pour modifier sa date d&apos;expiration :</translation>
    </message>
</context>
<context>
    <name>PublishCommand</name>
    <message>
        <source>Send to Key Server</source>
        <translation>Envoyer au serveur de clés</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Aucune clé n&apos;est sélectionnée : sélectionnez-en une dans la liste.</translation>
    </message>
    <message>
        <source>Only an own key can be sent to the key server.</source>
        <translation>Seule une clé personnelle peut être envoyée au serveur de clés.</translation>
    </message>
    <message>
        <source>Publish the public key %1 on %2?

Publishing cannot be undone: key servers keep a key and pass it on to each other, and it cannot be removed from them again. Anyone can then find its user ids and mail addresses.</source>
        <translation>Publier la clé publique %1 sur %2 ?

La publication est irréversible : les serveurs de clés conservent une clé et se la transmettent, et elle ne peut plus en être retirée. N&apos;importe qui pourra alors trouver ses identités et adresses électroniques.</translation>
    </message>
    <message>
        <source>Sending the key to %1...</source>
        <translation>Envoi de la clé à %1...</translation>
    </message>
    <message>
        <source>The key was not sent:
%1</source>
        <translation>La clé n&apos;a pas été envoyée :
%1</translation>
    </message>
    <message>
        <source>The key %1 has been sent to %2.</source>
        <translation>La clé %1 a été envoyée à %2.</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>N&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>RecheckCommand</name>
    <message>
        <source>Verifying...</source>
        <translation>Vérification...</translation>
    </message>
</context>
<context>
    <name>RefreshCommand</name>
    <message>
        <source>Refresh Keys from Key Server</source>
        <translation>Actualiser depuis le serveur de clés</translation>
    </message>
    <message>
        <source>The key database holds no key to refresh.</source>
        <translation>La base de clés ne contient aucune clé à actualiser.</translation>
    </message>
    <message numerus="yes">
        <source>No key is selected. Refresh all %n key(s) from %1?</source>
        <translation>
            <numerusform>Aucune clé n&apos;est sélectionnée. Actualiser la clé (%n) depuis %1 ?</numerusform>
            <numerusform>Aucune clé n&apos;est sélectionnée. Actualiser les %n clés depuis %1 ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Refreshing keys from %1...</source>
        <translation>Actualisation des clés depuis %1...</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) changed</source>
        <translation>
            <numerusform>%n clé modifiée</numerusform>
            <numerusform>%n clés modifiées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Le fichier dépasse %1 Mio.</translation>
    </message>
</context>
<context>
    <name>SecretExportCommand</name>
    <message>
        <source>Export Private Key</source>
        <translation>Exporter la clé privée</translation>
    </message>
    <message>
        <source>You are about to export your private key.
This is NOT your public key, so don&apos;t give it away.
Make sure you keep it safe.</source>
        <translation>Vous êtes sur le point d&apos;exporter votre clé privée.
Ce n&apos;est PAS votre clé publique : ne la donnez à personne.
Conservez-la en lieu sûr.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportation...</translation>
    </message>
    <message>
        <source>The private key could not be exported.
No file has been written.</source>
        <translation>La clé privée n&apos;a pas pu être exportée.
Aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Impossible d&apos;écrire le fichier %1 :
%2.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Icon Size</source>
        <translation>Taille des icônes</translation>
    </message>
    <message>
        <source>small</source>
        <translation>petites</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>moyennes</translation>
    </message>
    <message>
        <source>large</source>
        <translation>grandes</translation>
    </message>
    <message>
        <source>Icon Style</source>
        <translation>Style des icônes</translation>
    </message>
    <message>
        <source>just text</source>
        <translation>texte seul</translation>
    </message>
    <message>
        <source>just icons</source>
        <translation>icônes seules</translation>
    </message>
    <message>
        <source>text and icons</source>
        <translation>texte et icônes</translation>
    </message>
    <message>
        <source>Window State</source>
        <translation>État de la fenêtre</translation>
    </message>
    <message>
        <source>Save window size and position on exit.</source>
        <translation>Enregistrer la taille et la position de la fenêtre en quittant.</translation>
    </message>
    <message>
        <source>Save Checked Keys</source>
        <translation>Enregistrer les clés cochées</translation>
    </message>
    <message>
        <source>Save the checked keys on exit and check them again at the next start.</source>
        <translation>Enregistrer les clés cochées en quittant et les cocher à nouveau au prochain démarrage.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>A change of language takes effect at the next start of the program.</source>
        <translation>Le changement de langue prendra effet au prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>Try to split attachments from PGP/MIME encrypted messages.</source>
        <translation>Essayer de séparer les pièces jointes des messages chiffrés en PGP/MIME.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Signing</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Sign with:</source>
        <translation>Signer avec :</translation>
    </message>
    <message>
        <source>Also encrypt to my own key, so that I can read my messages again.</source>
        <translation>Chiffrer aussi pour ma propre clé, afin de pouvoir relire mes messages.</translation>
    </message>
    <message>
        <source>PGP/MIME Messages</source>
        <translation>Messages PGP/MIME</translation>
    </message>
    <message>
        <source>Key Server</source>
        <translation>Serveur de clés</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no key server address. Enter one such as hkps://keys.openpgp.org, or leave the field empty for that one.</source>
        <translation>« %1 » n&apos;est pas une adresse de serveur de clés. Saisissez-en une comme hkps://keys.openpgp.org, ou laissez le champ vide pour utiliser celle-ci.</translation>
    </message>
    <message>
        <source>Contacted only by the key server commands, never by itself.</source>
        <translation>Contacté seulement par ses commandes, jamais de lui-même.</translation>
    </message>
</context>
<context>
    <name>SignCommand</name>
    <message>
        <source>Signing...</source>
        <translation>Signature...</translation>
    </message>
    <message>
        <source>Error signing</source>
        <translation>Erreur de signature</translation>
    </message>
</context>
<context>
    <name>SignatureBar</name>
    <message>
        <source>a key without a user id</source>
        <translation>une clé sans ID d&apos;utilisateur</translation>
    </message>
    <message>
        <source>at an unknown time</source>
        <translation>date inconnue</translation>
    </message>
    <message>
        <source>Import Key From Clipboard</source>
        <translation>Importer la clé depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Import Key From File...</source>
        <translation>Importer la clé depuis un fichier...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Hide the signature check</source>
        <translation>Masquer la vérification de signature</translation>
    </message>
    <message>
        <source>Good signature from %1, key ID %2, signed %3</source>
        <translation>Signature valide de %1, ID de clé %2, signée : %3</translation>
    </message>
    <message>
        <source>Good signature from %1, key ID %2, signed %3; the key is not certified: nothing confirms that it belongs to this person</source>
        <translation>Signature valide de %1, ID de clé %2, signée : %3 ; la clé n&apos;est pas certifiée, rien ne confirme qu&apos;elle appartient à cette personne</translation>
    </message>
    <message>
        <source>Bad signature from %1, key ID %2: the text was changed after it was signed</source>
        <translation>Signature invalide de %1, ID de clé %2 : le texte a été modifié après avoir été signé</translation>
    </message>
    <message>
        <source>Bad signature from %1, key ID %2: the file was changed after it was signed</source>
        <translation>Signature invalide de %1, ID de clé %2 : le fichier a été modifié après avoir été signé</translation>
    </message>
    <message>
        <source>Signed by a key that is not in the key database, key ID %1, signed %2: import the key to check the signature</source>
        <translation>Signé avec une clé absente de la base de clés (ID de clé %1, signée : %2) : importez la clé pour vérifier la signature</translation>
    </message>
    <message>
        <source>Signature from %1, key ID %2, signed %3, by a key that has expired</source>
        <translation>Signature de %1, ID de clé %2, signée : %3, par une clé qui a expiré</translation>
    </message>
    <message>
        <source>Signature from %1, key ID %2, signed %3, by a key that has been revoked</source>
        <translation>Signature de %1, ID de clé %2, signée : %3, par une clé qui a été révoquée</translation>
    </message>
    <message>
        <source>Expired signature from %1, key ID %2, signed %3</source>
        <translation>Signature expirée de %1, ID de clé %2, signée : %3</translation>
    </message>
    <message>
        <source>The signature of key ID %1 could not be checked: %2</source>
        <translation>La signature de la clé d&apos;ID %1 n&apos;a pas pu être vérifiée : %2</translation>
    </message>
    <message>
        <source>The message is not signed.</source>
        <translation>Le message n&apos;est pas signé.</translation>
    </message>
    <message>
        <source>The file is not signed.</source>
        <translation>Le fichier n&apos;est pas signé.</translation>
    </message>
    <message>
        <source>Look Up on Key Server</source>
        <translation>Rechercher sur le serveur de clés</translation>
    </message>
</context>
<context>
    <name>SignerBox</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>VerifyCommand</name>
    <message>
        <source>Verifying...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>The text is encrypted: decrypt it to check its signatures.</source>
        <translation>Le texte est chiffré : déchiffrez-le pour vérifier ses signatures.</translation>
    </message>
    <message>
        <source>There is no signed message in the text.</source>
        <translation>Le texte ne contient aucun message signé.</translation>
    </message>
    <message>
        <source>Error verifying</source>
        <translation>Erreur de vérification</translation>
    </message>
    <message>
        <source>The text holds more than the signed part: what stands before or after it is not covered by the signature.</source>
        <translation>Le texte contient plus que la partie signée : ce qui la précède ou la suit n&apos;est pas couvert par la signature.</translation>
    </message>
</context>
</TS>
