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
    <message>
        <source>%1 is a link to %2. Replace the link with the file? What it points to is left as it is.</source>
        <translation>%1 est un lien vers %2. Remplacer le lien par le fichier ? Ce vers quoi il pointe reste tel quel.</translation>
    </message>
</context>
<context>
    <name>CertifyCommand</name>
    <message>
        <source>Certify Key</source>
        <translation>Certifier la clé</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Aucune clé n&apos;est sélectionnée : sélectionnez-en une dans la liste.</translation>
    </message>
    <message>
        <source>You have no key pair of your own that can certify: generate one first.</source>
        <translation>Vous n&apos;avez aucune paire de clés à vous qui puisse certifier : créez-en d&apos;abord une.</translation>
    </message>
    <message>
        <source>%1 is a key pair of your own: it needs no certification. When its signatures show as not certified, set its owner trust to &quot;ultimate&quot; in its key details.</source>
        <translation>%1 est une de vos paires de clés : elle n&apos;a pas besoin de certification. Si ses signatures apparaissent comme non certifiées, réglez sa confiance envers le propriétaire sur « ultime » dans ses détails.</translation>
    </message>
    <message>
        <source>%1 cannot be certified: %2</source>
        <translation>%1 ne peut pas être certifiée : %2</translation>
    </message>
    <message>
        <source>Certifying...</source>
        <translation>Certification...</translation>
    </message>
    <message>
        <source>%1 could not be certified:
%2</source>
        <translation>%1 n&apos;a pas pu être certifiée :
%2</translation>
    </message>
    <message>
        <source>%1 is certified, but your own key %2 is not trusted fully, so its certifications make no key valid. Set the owner trust of your key to &quot;ultimate&quot; in its key details.</source>
        <translation>%1 est certifiée, mais votre propre clé %2 n&apos;a pas une confiance totale : ses certifications ne rendent aucune clé valide. Réglez la confiance envers le propriétaire de votre clé sur « ultime » dans ses détails.</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) certified.</source>
        <translation>
            <numerusform>%n clé certifiée.</numerusform>
            <numerusform>%n clés certifiées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CertifyDialog</name>
    <message>
        <source>Certify Key</source>
        <translation>Certifier la clé</translation>
    </message>
    <message>
        <source>Compare this fingerprint with the one the key&apos;s owner gives you in person, on the phone or on a card. Certify the key only when both are the same: the certification says that the key belongs to this person.</source>
        <translation>Comparez cette empreinte avec celle que le propriétaire de la clé vous donne en personne, au téléphone ou sur une carte. Ne certifiez la clé que si les deux sont identiques : la certification affirme que la clé appartient à cette personne.</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Empreinte</translation>
    </message>
    <message>
        <source>User IDs to certify</source>
        <translation>ID utilisateur à certifier</translation>
    </message>
    <message>
        <source>&amp;Local: for me only, never exported with the key</source>
        <translation>&amp;Locale : pour moi seul, jamais exportée avec la clé</translation>
    </message>
    <message>
        <source>E&amp;xportable: goes along when the key is exported or published</source>
        <translation>E&amp;xportable : part avec la clé quand elle est exportée ou publiée</translation>
    </message>
    <message>
        <source>Ex&amp;pires on:</source>
        <translation>Ex&amp;pire le :</translation>
    </message>
    <message>
        <source>Certification</source>
        <translation>Certification</translation>
    </message>
    <message>
        <source>Certify &amp;with:</source>
        <translation>Certifier a&amp;vec :</translation>
    </message>
    <message>
        <source>&amp;Certify</source>
        <translation>&amp;Certifier</translation>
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
        <source>GnuPG asked a question the program does not know: the key has not been revoked.</source>
        <translation>GnuPG a posé une question que le programme ne connaît pas : la clé n&apos;a pas été révoquée.</translation>
    </message>
    <message>
        <source>The last valid user id of a key cannot be revoked.</source>
        <translation>Le dernier ID d&apos;utilisateur valide d&apos;une clé ne peut pas être révoqué.</translation>
    </message>
    <message>
        <source>The secret key is on a smartcard: its PIN is changed with the card&apos;s own tools.</source>
        <translation>La clé secrète se trouve sur une carte à puce : son code PIN se change avec les outils de la carte.</translation>
    </message>
    <message>
        <source>GnuPG asked for a password more often than a change needs, so the change was stopped. Parts of the key may still have the old password: try the new one and the old one.</source>
        <translation>GnuPG a demandé un mot de passe plus souvent qu&apos;un changement ne le demande, le changement a donc été arrêté. Des parties de la clé ont peut-être encore l&apos;ancien mot de passe : essayez le nouveau et l&apos;ancien.</translation>
    </message>
    <message>
        <source>The key database %1 is a file, not a folder. Move the file away; an empty key database is then made in its place.</source>
        <translation>La base de clés %1 est un fichier, pas un dossier. Déplacez ce fichier ; une base de clés vide est alors créée à sa place.</translation>
    </message>
    <message>
        <source>The key database %1 is read-only: GnuPG can neither change it nor use its secret keys. Copy the folder to a drive that can be written, or make it writable.</source>
        <translation>La base de clés %1 est en lecture seule : GnuPG ne peut ni la modifier ni utiliser ses clés secrètes. Copiez le dossier sur un support inscriptible, ou rendez-le inscriptible.</translation>
    </message>
    <message>
        <source>Waiting for the key database: process %1 (%2) on this computer holds its lock %3. Cancel stops waiting.</source>
        <translation>En attente de la base de clés : le processus %1 (%2) sur cet ordinateur détient son verrou %3. Annuler arrête l’attente.</translation>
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
    <name>Core::SignJob</name>
    <message>
        <source>The text holds a zero byte (U+0000), which a clear-signed text cannot carry: remove it, or sign the text as a file in the file dialog.</source>
        <translation>Le texte contient un octet nul (U+0000), qu&apos;un texte signé en clair ne peut pas porter : supprimez-le, ou signez le texte comme fichier dans la boîte de dialogue des fichiers.</translation>
    </message>
    <message>
        <source>GnuPG did not give back a whole clear-signed text.</source>
        <translation>GnuPG n&apos;a pas rendu un texte signé en clair complet.</translation>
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
    <message>
        <source>Message decrypted (%1)</source>
        <translation>Message déchiffré (%1)</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Vérification...</translation>
    </message>
    <message numerus="yes">
        <source>%n more signed part(s) of the message were not checked.</source>
        <translation>
            <numerusform>%n autre partie signée du message n’a pas été vérifiée.</numerusform>
            <numerusform>%n autres parties signées du message n’ont pas été vérifiées.</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>%n text part(s) of the message hold zero bytes, which the editor cannot show: they are in the attachment list.</source>
        <translation>
            <numerusform>%n partie texte du message contient des octets nuls, que l’éditeur ne peut pas afficher : elle figure dans la liste des pièces jointes.</numerusform>
            <numerusform>%n parties texte du message contiennent des octets nuls, que l’éditeur ne peut pas afficher : elles figurent dans la liste des pièces jointes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Subject: %1</source>
        <translation>Objet : %1</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>De : %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>À : %1</translation>
    </message>
    <message>
        <source>Cc: %1</source>
        <translation>Cc : %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>Lines longer than %1 characters are shown cut into several lines, and the text cannot be edited; Save and the commands take the lines as they are.</source>
        <translation>Les lignes de plus de %1 caractères sont affichées coupées en plusieurs lignes, et le texte ne peut pas être modifié ; l&apos;enregistrement et les commandes prennent les lignes telles qu&apos;elles sont.</translation>
    </message>
    <message>
        <source>The long text went in as a new version of the document: Undo brings back the text before it.</source>
        <translation>Le long texte a été inséré comme nouvelle version du document : Annuler rétablit le texte d&apos;avant.</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Ouverture de %1...</translation>
    </message>
    <message>
        <source>Open cancelled: the text is as it was.</source>
        <translation>Ouverture annulée : le texte est resté tel quel.</translation>
    </message>
    <message>
        <source>%1, lines ending in CR</source>
        <translation>%1, fins de ligne CR</translation>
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
    <message>
        <source>The file holds more than the signed part: what stands before or after it is not covered by the signature.</source>
        <translation>Le fichier contient plus que la partie signée : ce qui se trouve avant ou après n&apos;est pas couvert par la signature.</translation>
    </message>
    <message>
        <source>These lines of the signed block are not covered by the signature, whatever they say: %1</source>
        <translation>Ces lignes du bloc signé ne sont pas couvertes par la signature, quoi qu&apos;elles disent : %1</translation>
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
    <message>
        <source>The dropped files hold more than %1 MiB together, the most one import takes. These files were not imported; drop them again in smaller groups:
%2</source>
        <translation>Les fichiers déposés font ensemble plus de %1 Mio, le maximum d’une importation. Ces fichiers n’ont pas été importés ; déposez-les de nouveau par groupes plus petits :
%2</translation>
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
    <message>
        <source>Encrypt with a &amp;passphrase instead of keys</source>
        <translation>Chiffrer avec un mot de &amp;passe au lieu de clés</translation>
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
        <source>Mail Too Large</source>
        <translation>Courriel trop volumineux</translation>
    </message>
    <message>
        <source>The decrypted mail is larger than %1 MiB, the most that is split into its text and files here. The editor keeps its text.

Save the decrypted mail to a file? A mail program can open it.</source>
        <translation>Le courriel déchiffré dépasse %1 Mio, le maximum qui est séparé ici en texte et fichiers. L’éditeur garde son texte.

Enregistrer le courriel déchiffré dans un fichier ? Un logiciel de messagerie peut l’ouvrir.</translation>
    </message>
    <message>
        <source>Encrypt with &amp;Passphrase...</source>
        <translation>Chiffrer avec un mot de &amp;passe...</translation>
    </message>
    <message>
        <source>Encrypt the text with a passphrase alone, for no key: whoever knows it can read it</source>
        <translation>Chiffrer le texte avec un mot de passe seul, pour aucune clé : quiconque le connaît peut le lire</translation>
    </message>
    <message>
        <source>The key list stays empty until the keys are listed.</source>
        <translation>La liste des clés reste vide tant que les clés ne sont pas listées.</translation>
    </message>
    <message>
        <source>Fo&amp;rget Passphrases</source>
        <translation>&amp;Oublier les phrases secrètes</translation>
    </message>
    <message>
        <source>Have GnuPG forget every passphrase it keeps for a while</source>
        <translation>Faire oublier à GnuPG toutes les phrases secrètes qu’il garde un moment</translation>
    </message>
    <message>
        <source>GnuPG keeps no passphrase now.</source>
        <translation>GnuPG ne garde plus aucune phrase secrète.</translation>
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
    <message>
        <source>Own Key</source>
        <translation>Clé personnelle</translation>
    </message>
    <message>
        <source>The key pair %1 has been imported with its secret key.

This is your own key: trust it fully?</source>
        <translation>La paire de clés %1 a été importée avec sa clé secrète.

C&apos;est votre propre clé : lui accorder une confiance totale ?</translation>
    </message>
    <message>
        <source>Only a fully trusted own key makes your signatures show as certified and the keys you certify valid. Say No for a key pair that is not yours.</source>
        <translation>Seule une clé personnelle de confiance totale fait apparaître vos signatures comme certifiées et rend valides les clés que vous certifiez. Répondez Non pour une paire de clés qui n&apos;est pas la vôtre.</translation>
    </message>
    <message>
        <source>Setting the owner trust...</source>
        <translation>Réglage de la confiance...</translation>
    </message>
    <message>
        <source>%1 could not be trusted fully:
%2</source>
        <translation>Impossible d&apos;accorder une confiance totale à %1 :
%2</translation>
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
    <message>
        <source>Skipped, without a valid user id: %1</source>
        <translation>Ignorées, sans identité valide : %1</translation>
    </message>
    <message>
        <source>Skipped, new keys not taken: %1</source>
        <translation>Ignorées, nouvelles clés non reprises : %1</translation>
    </message>
    <message>
        <source>Skipped, old version 3 keys: %1</source>
        <translation>Ignorées, anciennes clés de version 3 : %1</translation>
    </message>
    <message>
        <source>Revoked: %1</source>
        <translation>Révoquée : %1</translation>
    </message>
    <message>
        <source>This is a revocation certificate, kept from use by the colon at the start of its line &quot;-----BEGIN PGP PUBLIC KEY BLOCK-----&quot;: nothing was imported.

Imported without that colon, it revokes its key for good. Only if the key is to be revoked: remove the colon in a text editor and import the file again.</source>
        <translation>Ceci est un certificat de révocation, protégé contre l&apos;usage par les deux-points au début de sa ligne « -----BEGIN PGP PUBLIC KEY BLOCK----- » : rien n&apos;a été importé.

Importé sans ces deux-points, il révoque sa clé définitivement. Seulement si la clé doit être révoquée : supprimez les deux-points dans un éditeur de texte et importez de nouveau le fichier.</translation>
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
    <message>
        <source>Used for</source>
        <translation>Utilisée pour</translation>
    </message>
    <message>
        <source>encryption</source>
        <translation>chiffrement</translation>
    </message>
    <message>
        <source>signing</source>
        <translation>signature</translation>
    </message>
    <message>
        <source>Add User ID...</source>
        <translation>Ajouter un ID d&apos;utilisateur...</translation>
    </message>
    <message>
        <source>Revoke User ID...</source>
        <translation>Révoquer l&apos;ID d&apos;utilisateur...</translation>
    </message>
    <message>
        <source>Make Primary User ID</source>
        <translation>Définir comme ID d&apos;utilisateur principal</translation>
    </message>
    <message>
        <source>Add Subkey...</source>
        <translation>Ajouter une sous-clé...</translation>
    </message>
    <message>
        <source>Change Subkey Expiry Date...</source>
        <translation>Modifier la date d&apos;expiration de la sous-clé...</translation>
    </message>
    <message>
        <source>Change Password...</source>
        <translation>Changer le mot de passe...</translation>
    </message>
    <message>
        <source>Revoke Key...</source>
        <translation>Révoquer la clé...</translation>
    </message>
    <message>
        <source>Export Revocation Certificate...</source>
        <translation>Exporter le certificat de révocation...</translation>
    </message>
    <message>
        <source>Change Key</source>
        <translation>Modifier la clé</translation>
    </message>
    <message>
        <source>This key has been revoked.</source>
        <translation>Cette clé a été révoquée.</translation>
    </message>
    <message>
        <source>A revocation certificate for this key is stored in the key database.</source>
        <translation>Un certificat de révocation de cette clé est enregistré dans la base de clés.</translation>
    </message>
    <message>
        <source>No revocation certificate is stored for this key.</source>
        <translation>Aucun certificat de révocation n&apos;est enregistré pour cette clé.</translation>
    </message>
</context>
<context>
    <name>KeyEditCommand</name>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Aucune clé n&apos;est sélectionnée : sélectionnez-en une dans la liste.</translation>
    </message>
    <message>
        <source>Only an own key pair can be changed: the secret key of this key is not in the key database.</source>
        <translation>Seule une paire de clés à vous peut être modifiée : la clé secrète de cette clé n&apos;est pas dans la base de clés.</translation>
    </message>
    <message>
        <source>This key has been revoked: it can no longer be changed.</source>
        <translation>Cette clé a été révoquée : elle ne peut plus être modifiée.</translation>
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
        <source>Add &amp;User ID...</source>
        <translation>Ajouter un ID d&apos;&amp;utilisateur...</translation>
    </message>
    <message>
        <source>Add a user id to the selected key pair</source>
        <translation>Ajouter un ID d&apos;utilisateur à la paire de clés sélectionnée</translation>
    </message>
    <message>
        <source>Add Su&amp;bkey...</source>
        <translation>Ajouter une &amp;sous-clé...</translation>
    </message>
    <message>
        <source>Add an encryption or signing subkey to the selected key pair</source>
        <translation>Ajouter une sous-clé de chiffrement ou de signature à la paire de clés sélectionnée</translation>
    </message>
    <message>
        <source>Change Pass&amp;word...</source>
        <translation>Changer le &amp;mot de passe...</translation>
    </message>
    <message>
        <source>Change the password of the selected key pair</source>
        <translation>Changer le mot de passe de la paire de clés sélectionnée</translation>
    </message>
    <message>
        <source>Re&amp;voke Key...</source>
        <translation>&amp;Révoquer la clé...</translation>
    </message>
    <message>
        <source>Revoke the selected key pair</source>
        <translation>Révoquer la paire de clés sélectionnée</translation>
    </message>
    <message>
        <source>Export &amp;Revocation Certificate...</source>
        <translation>Exporter le certificat de ré&amp;vocation...</translation>
    </message>
    <message>
        <source>Save the revocation certificate of the selected key pair to a file</source>
        <translation>Enregistrer le certificat de révocation de la paire de clés sélectionnée dans un fichier</translation>
    </message>
    <message>
        <source>Cer&amp;tify Key...</source>
        <translation>Cer&amp;tifier la clé...</translation>
    </message>
    <message>
        <source>Compare the selected key&apos;s fingerprint with its owner and certify the key</source>
        <translation>Comparer l&apos;empreinte de la clé sélectionnée avec son propriétaire et certifier la clé</translation>
    </message>
    <message>
        <source>Revoke C&amp;ertification...</source>
        <translation>Révo&amp;quer la certification...</translation>
    </message>
    <message>
        <source>Withdraw your certification of the selected key</source>
        <translation>Retirer votre certification de la clé sélectionnée</translation>
    </message>
    <message>
        <source>&amp;Look Up on Key Server...</source>
        <translation>Rec&amp;hercher sur le serveur de clés...</translation>
    </message>
    <message>
        <source>Find keys on the key server and import them</source>
        <translation>Trouver des clés sur le serveur de clés et les importer</translation>
    </message>
    <message>
        <source>Refresh &amp;Keys from Key Server</source>
        <translation>&amp;Actualiser depuis le serveur de clés</translation>
    </message>
    <message>
        <source>Fetch the selected keys (or all) again, with their revocations and new expiry dates</source>
        <translation>Récupérer à nouveau les clés sélectionnées (ou toutes), avec leurs révocations et nouvelles dates d&apos;expiration</translation>
    </message>
    <message>
        <source>Send to Key &amp;Server...</source>
        <translation>E&amp;nvoyer au serveur de clés...</translation>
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
    <name>OwnerTrustBox</name>
    <message>
        <source>How carefully the owner of this key checks other people&apos;s keys before certifying them</source>
        <translation>Avec quel soin le propriétaire de cette clé vérifie les clés des autres avant de les certifier</translation>
    </message>
    <message>
        <source>&amp;Set Owner Trust</source>
        <translation>&amp;Définir la confiance</translation>
    </message>
    <message>
        <source>How carefully the owner of this key checks other people&apos;s keys before certifying them:
%1</source>
        <translation>Avec quel soin le propriétaire de cette clé vérifie les clés des autres avant de les certifier :
%1</translation>
    </message>
</context>
<context>
    <name>OwnerTrustCommand</name>
    <message>
        <source>none</source>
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
        <source>Certifications by this key&apos;s owner make no key valid.</source>
        <translation>Les certifications du propriétaire de cette clé ne rendent aucune clé valide.</translation>
    </message>
    <message>
        <source>Certifications by this key&apos;s owner count in part: those of three such owners make a key valid.</source>
        <translation>Les certifications du propriétaire de cette clé comptent en partie : celles de trois tels propriétaires rendent une clé valide.</translation>
    </message>
    <message>
        <source>A certification by this key&apos;s owner makes a key valid, as one of your own does.</source>
        <translation>Une certification du propriétaire de cette clé rend une clé valide, comme une des vôtres.</translation>
    </message>
    <message>
        <source>Your own key: every key it certifies is valid, and your signatures show as certified.</source>
        <translation>Votre propre clé : toute clé qu&apos;elle certifie est valide, et vos signatures apparaissent comme certifiées.</translation>
    </message>
    <message>
        <source>You have not said how carefully this key&apos;s owner checks keys: their certifications count for nothing.</source>
        <translation>Vous n&apos;avez pas indiqué avec quel soin le propriétaire de cette clé vérifie les clés : ses certifications ne comptent pas.</translation>
    </message>
    <message>
        <source>Setting the owner trust...</source>
        <translation>Réglage de la confiance...</translation>
    </message>
    <message>
        <source>Owner Trust</source>
        <translation>Confiance envers le propriétaire</translation>
    </message>
    <message>
        <source>The owner trust of %1 could not be set:
%2</source>
        <translation>La confiance envers le propriétaire de %1 n&apos;a pas pu être réglée :
%2</translation>
    </message>
    <message>
        <source>The owner trust of %1 is now &quot;%2&quot;.</source>
        <translation>La confiance envers le propriétaire de %1 est maintenant « %2 ».</translation>
    </message>
</context>
<context>
    <name>PassphraseChangeCommand</name>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Changing the password...</source>
        <translation>Changement du mot de passe...</translation>
    </message>
    <message>
        <source>The password could not be changed:</source>
        <translation>Le mot de passe n&apos;a pas pu être changé :</translation>
    </message>
    <message>
        <source>The password has been changed.</source>
        <translation>Le mot de passe a été changé.</translation>
    </message>
</context>
<context>
    <name>PassphraseEncryptCommand</name>
    <message>
        <source>Encrypting...</source>
        <translation>Chiffrement...</translation>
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
    <message>
        <source>Choose a password for the message. Whoever knows it can decrypt the message:</source>
        <translation>Choisissez un mot de passe pour le message. Quiconque le connaît peut déchiffrer le message :</translation>
    </message>
    <message>
        <source>Enter the same password again:</source>
        <translation>Saisissez à nouveau le même mot de passe :</translation>
    </message>
    <message>
        <source>The password is empty: a message sealed with an empty password is open to anybody. Choose a password.</source>
        <translation>Le mot de passe est vide : un message scellé avec un mot de passe vide est ouvert à tous. Choisissez un mot de passe.</translation>
    </message>
    <message>
        <source>The two passwords differ. Enter the password again, twice the same.</source>
        <translation>Les deux mots de passe diffèrent. Saisissez à nouveau le mot de passe, deux fois le même.</translation>
    </message>
    <message>
        <source>Enter the password of this key to change it:</source>
        <translation>Saisissez le mot de passe de cette clé pour la modifier :</translation>
    </message>
    <message>
        <source>Enter the password of this key to revoke it:</source>
        <translation>Saisissez le mot de passe de cette clé pour la révoquer :</translation>
    </message>
    <message>
        <source>Enter the current password of this key:</source>
        <translation>Saisissez le mot de passe actuel de cette clé :</translation>
    </message>
    <message>
        <source>Enter the new password for this key:</source>
        <translation>Saisissez le nouveau mot de passe de cette clé :</translation>
    </message>
    <message>
        <source>Repeat the new password:</source>
        <translation>Répétez le nouveau mot de passe :</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Les deux mots de passe diffèrent.</translation>
    </message>
    <message>
        <source>The password must not contain line breaks.</source>
        <translation>Le mot de passe ne doit pas contenir de sauts de ligne.</translation>
    </message>
    <message>
        <source>You have entered no password. The secret key will be stored without protection: anyone who gets a copy of it can use it.

Store the key without a password?</source>
        <translation>Vous n&apos;avez saisi aucun mot de passe. La clé secrète sera enregistrée sans protection : quiconque en obtient une copie peut l&apos;utiliser.

Enregistrer la clé sans mot de passe ?</translation>
    </message>
    <message>
        <source>Enter the password of this key to certify the other key:</source>
        <translation>Saisissez le mot de passe de cette clé pour certifier l&apos;autre clé :</translation>
    </message>
</context>
<context>
    <name>PlainBox</name>
    <message>
        <source>%1 more lines follow: Show Details lists the whole text.</source>
        <translation>%1 lignes de plus suivent : Afficher les détails montre le texte entier.</translation>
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
    <name>RevocationExportCommand</name>
    <message>
        <source>Export Revocation Certificate</source>
        <translation>Exporter le certificat de révocation</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Aucune clé n&apos;est sélectionnée : sélectionnez-en une dans la liste.</translation>
    </message>
    <message>
        <source>No revocation certificate is stored for this key. GnuPG stores one only for the keys generated in this key database.</source>
        <translation>Aucun certificat de révocation n&apos;est enregistré pour cette clé. GnuPG n&apos;en enregistre que pour les clés générées dans cette base de clés.</translation>
    </message>
    <message>
        <source>The revocation certificate cannot be read:
%1</source>
        <translation>Le certificat de révocation ne peut pas être lu :
%1</translation>
    </message>
    <message>
        <source>Revocation Certificates</source>
        <translation>Certificats de révocation</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Impossible d&apos;écrire le fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>The revocation certificate has been saved to %1.

Importing this file revokes your key, for good, for anyone who imports it: keep it where only you can reach it, apart from your secret key. Use it when the secret key is lost or stolen.

A colon before its first line of dashes keeps the file from being imported by accident. To revoke the key with it, remove that colon in a text editor and import the file.</source>
        <translation>Le certificat de révocation a été enregistré dans %1.

Importer ce fichier révoque votre clé, définitivement, pour quiconque l&apos;importe : gardez-le là où vous seul y avez accès, à part de votre clé secrète. Utilisez-le si la clé secrète est perdue ou volée.

Un deux-points avant sa première ligne de tirets empêche que le fichier soit importé par accident. Pour révoquer la clé avec lui, supprimez ce deux-points dans un éditeur de texte et importez le fichier.</translation>
    </message>
    <message>
        <source>The revocation certificate has been exported.</source>
        <translation>Le certificat de révocation a été exporté.</translation>
    </message>
</context>
<context>
    <name>RevokeCertificationCommand</name>
    <message>
        <source>Revoke Certification</source>
        <translation>Révoquer la certification</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Aucune clé n&apos;est sélectionnée : sélectionnez-en une dans la liste.</translation>
    </message>
    <message>
        <source>Reading the certifications...</source>
        <translation>Lecture des certifications...</translation>
    </message>
    <message>
        <source>%1 carries no certification of yours.</source>
        <translation>%1 ne porte aucune certification de votre part.</translation>
    </message>
    <message>
        <source>The certifications of %1 cannot be read:
%2</source>
        <translation>Les certifications de %1 ne peuvent pas être lues :
%2</translation>
    </message>
    <message numerus="yes">
        <source>%n certification(s) revoked.</source>
        <translation>
            <numerusform>%n certification révoquée.</numerusform>
            <numerusform>%n certifications révoquées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Revoking the certification...</source>
        <translation>Révocation de la certification...</translation>
    </message>
    <message>
        <source>The certification could not be revoked:
%1</source>
        <translation>La certification n&apos;a pas pu être révoquée :
%1</translation>
    </message>
</context>
<context>
    <name>RevokeCertificationDialog</name>
    <message>
        <source>Revoke Certification</source>
        <translation>Révoquer la certification</translation>
    </message>
    <message>
        <source>Withdraw your certification of these user IDs of %1? A revoked certification cannot be taken back: certify the key again if you change your mind. Others learn of it once you publish or pass on the key again.</source>
        <translation>Retirer votre certification de ces ID utilisateur de %1 ? Une révocation est définitive : certifiez à nouveau la clé si vous changez d&apos;avis. Les autres l&apos;apprennent quand vous publiez ou transmettez à nouveau la clé.</translation>
    </message>
    <message>
        <source>exportable</source>
        <translation>exportable</translation>
    </message>
    <message>
        <source>local</source>
        <translation>locale</translation>
    </message>
    <message>
        <source>%1
certified by %2 on %3 (%4)</source>
        <translation>%1
certifié par %2 le %3 (%4)</translation>
    </message>
    <message>
        <source>&amp;Revoke</source>
        <translation>&amp;Révoquer</translation>
    </message>
</context>
<context>
    <name>RevokeKeyCommand</name>
    <message>
        <source>Revoke Key</source>
        <translation>Révoquer la clé</translation>
    </message>
    <message>
        <source>Revoking the key...</source>
        <translation>Révocation de la clé...</translation>
    </message>
    <message>
        <source>The key could not be revoked:</source>
        <translation>La clé n&apos;a pas pu être révoquée :</translation>
    </message>
    <message>
        <source>The key has been revoked.</source>
        <translation>La clé a été révoquée.</translation>
    </message>
    <message>
        <source>The key %1 has been revoked in this key database.

Nothing has been published. To let others know, export the key (Export To File or Export To Clipboard) and send it to them, or to a key server.</source>
        <translation>La clé %1 a été révoquée dans cette base de clés.

Rien n&apos;a été publié. Pour que les autres le sachent, exportez la clé (Exporter vers un fichier ou Exporter vers le presse-papiers) et envoyez-la-leur, ou à un serveur de clés.</translation>
    </message>
</context>
<context>
    <name>RevokeKeyDialog</name>
    <message>
        <source>Revoke Key</source>
        <translation>Révoquer la clé</translation>
    </message>
    <message>
        <source>Key: %1
Key ID: %2</source>
        <translation>Clé : %1
ID de clé : %2</translation>
    </message>
    <message>
        <source>A revoked key cannot be used again: this cannot be undone. Nobody can encrypt to it any more, and its signatures no longer count as valid.

The revocation is made in this key database only. Others learn of it when you export the key afterwards and send it to them, or to a key server.</source>
        <translation>Une clé révoquée ne peut plus être utilisée : c&apos;est irréversible. Personne ne peut plus chiffrer pour elle, et ses signatures ne comptent plus comme valides.

La révocation n&apos;est faite que dans cette base de clés. Les autres l&apos;apprennent quand vous exportez ensuite la clé et la leur envoyez, ou à un serveur de clés.</translation>
    </message>
    <message>
        <source>No reason given</source>
        <translation>Aucune raison donnée</translation>
    </message>
    <message>
        <source>The key has been compromised</source>
        <translation>La clé a été compromise</translation>
    </message>
    <message>
        <source>The key has been replaced by a new one</source>
        <translation>La clé a été remplacée par une nouvelle</translation>
    </message>
    <message>
        <source>The key is no longer used</source>
        <translation>La clé n&apos;est plus utilisée</translation>
    </message>
    <message>
        <source>&amp;Reason:</source>
        <translation>&amp;Raison :</translation>
    </message>
    <message>
        <source>&amp;Description (optional):</source>
        <translation>&amp;Description (facultative) :</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Le fichier dépasse %1 Mio.</translation>
    </message>
    <message>
        <source>The file is a link</source>
        <translation>Le fichier est un lien</translation>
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
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Never keep them</source>
        <translation>Ne jamais les garder</translation>
    </message>
    <message>
        <source>Forget passphrases after:</source>
        <translation>Oublier les phrases secrètes après :</translation>
    </message>
    <message>
        <source>Warn before encrypting to a key that is not certified.</source>
        <translation>Avertir avant de chiffrer pour une clé non certifiée.</translation>
    </message>
    <message>
        <source>Key Server</source>
        <translation>Serveur de clés</translation>
    </message>
    <message>
        <source>Contacted only by the key server commands, never by itself.</source>
        <translation>Contacté seulement par ses commandes, jamais de lui-même.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no key server address. Enter one such as hkps://keys.openpgp.org, or leave the field empty for that one.</source>
        <translation>« %1 » n&apos;est pas une adresse de serveur de clés. Saisissez-en une comme hkps://keys.openpgp.org, ou laissez le champ vide pour utiliser celle-ci.</translation>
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
        <source>The signature of key ID %1 could not be checked: it was made with MD5, a broken hash algorithm whose signatures GnuPG rejects</source>
        <translation>La signature de l’ID de clé %1 n’a pas pu être vérifiée : elle a été faite avec MD5, un algorithme de hachage cassé dont GnuPG refuse les signatures</translation>
    </message>
    <message>
        <source>The signature uses %1, a weak hash algorithm: a forger may have made a text with the same signature.</source>
        <translation>La signature utilise %1, un algorithme de hachage faible : un faussaire a pu fabriquer un texte portant la même signature.</translation>
    </message>
    <message>
        <source>Good signature from %1, key ID %2, signed %3; the key is not certified: no user id of it is confirmed, and nothing says that it belongs to this person. Fingerprint: %4</source>
        <translation>Signature valide de %1, ID de clé %2, signée le %3 ; la clé n&apos;est pas certifiée : aucun de ses identifiants n&apos;est confirmé, et rien ne dit qu&apos;elle appartient à cette personne. Empreinte : %4</translation>
    </message>
    <message>
        <source>Certify...</source>
        <translation>Certifier...</translation>
    </message>
    <message>
        <source>Compare the key&apos;s fingerprint with its owner and certify the key</source>
        <translation>Comparer l&apos;empreinte de la clé avec son propriétaire et certifier la clé</translation>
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
    <name>SubkeyCommand</name>
    <message>
        <source>Add Subkey</source>
        <translation>Ajouter une sous-clé</translation>
    </message>
    <message>
        <source>Change Subkey Expiry Date</source>
        <translation>Modifier la date d&apos;expiration de la sous-clé</translation>
    </message>
    <message>
        <source>Adding the subkey...</source>
        <translation>Ajout de la sous-clé...</translation>
    </message>
    <message>
        <source>The subkey could not be added:</source>
        <translation>La sous-clé n&apos;a pas pu être ajoutée :</translation>
    </message>
    <message>
        <source>The subkey has been added.</source>
        <translation>La sous-clé a été ajoutée.</translation>
    </message>
    <message>
        <source>No subkey is selected: select one in the list first.</source>
        <translation>Aucune sous-clé n&apos;est sélectionnée : sélectionnez-en une dans la liste.</translation>
    </message>
    <message>
        <source>Changing the expiry date...</source>
        <translation>Modification de la date d&apos;expiration...</translation>
    </message>
    <message>
        <source>The expiry date could not be changed:</source>
        <translation>La date d&apos;expiration n&apos;a pas pu être modifiée :</translation>
    </message>
    <message>
        <source>The expiry date has been changed.</source>
        <translation>La date d&apos;expiration a été modifiée.</translation>
    </message>
</context>
<context>
    <name>SubkeyDialog</name>
    <message>
        <source>Add Subkey</source>
        <translation>Ajouter une sous-clé</translation>
    </message>
    <message>
        <source>Key: %1
Key ID: %2</source>
        <translation>Clé : %1
ID de clé : %2</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>Signing</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Curve 25519 (recommended)</source>
        <translation>Curve 25519 (recommandé)</translation>
    </message>
    <message>
        <source>RSA 3072</source>
        <translation>RSA 3072</translation>
    </message>
    <message>
        <source>Never Expire</source>
        <translation>N&apos;expire jamais</translation>
    </message>
    <message>
        <source>Used for:</source>
        <translation>Utilisée pour :</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algorithme :</translation>
    </message>
    <message>
        <source>Expiration Date:</source>
        <translation>Date d&apos;expiration :</translation>
    </message>
</context>
<context>
    <name>UncertifiedWarning</name>
    <message>
        <source>Keys Not Certified</source>
        <translation>Clés non certifiées</translation>
    </message>
    <message>
        <source>These keys are not certified: nothing confirms that they belong to the people they name, and whoever made such a key can read the message.

%1</source>
        <translation>Ces clés ne sont pas certifiées : rien ne confirme qu&apos;elles appartiennent aux personnes qu&apos;elles nomment, et quiconque a créé une telle clé peut lire le message.

%1</translation>
    </message>
    <message>
        <source>Compare each key&apos;s fingerprint with its owner and certify it, or encrypt anyway if you are sure.</source>
        <translation>Comparez l&apos;empreinte de chaque clé avec son propriétaire et certifiez-la, ou chiffrez quand même si vous en êtes sûr.</translation>
    </message>
    <message>
        <source>&amp;Certify...</source>
        <translation>&amp;Certifier...</translation>
    </message>
    <message>
        <source>&amp;Encrypt Anyway</source>
        <translation>Chiffrer &amp;quand même</translation>
    </message>
</context>
<context>
    <name>UserIdCommand</name>
    <message>
        <source>Add User ID</source>
        <translation>Ajouter un ID d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Revoke User ID</source>
        <translation>Révoquer l&apos;ID d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Make Primary User ID</source>
        <translation>Définir comme ID d&apos;utilisateur principal</translation>
    </message>
    <message>
        <source>No user id is selected: select one in the list first.</source>
        <translation>Aucun ID d&apos;utilisateur n&apos;est sélectionné : sélectionnez-en un dans la liste.</translation>
    </message>
    <message>
        <source>Revoke the user id &quot;%1&quot;?

A revoked user id stays part of the key, marked as no longer valid; this cannot be undone. Others learn of it when you export the key and send it to them.</source>
        <translation>Révoquer l&apos;ID d&apos;utilisateur « %1 » ?

Un ID d&apos;utilisateur révoqué reste dans la clé, marqué comme n&apos;étant plus valide ; c&apos;est irréversible. Les autres l&apos;apprennent quand vous exportez la clé et la leur envoyez.</translation>
    </message>
    <message>
        <source>Adding the user id...</source>
        <translation>Ajout de l&apos;ID d&apos;utilisateur...</translation>
    </message>
    <message>
        <source>The user id could not be added:</source>
        <translation>L&apos;ID d&apos;utilisateur n&apos;a pas pu être ajouté :</translation>
    </message>
    <message>
        <source>The user id has been added.</source>
        <translation>L&apos;ID d&apos;utilisateur a été ajouté.</translation>
    </message>
    <message>
        <source>Revoking the user id...</source>
        <translation>Révocation de l&apos;ID d&apos;utilisateur...</translation>
    </message>
    <message>
        <source>The user id could not be revoked:</source>
        <translation>L&apos;ID d&apos;utilisateur n&apos;a pas pu être révoqué :</translation>
    </message>
    <message>
        <source>The user id has been revoked.</source>
        <translation>L&apos;ID d&apos;utilisateur a été révoqué.</translation>
    </message>
    <message>
        <source>Changing the primary user id...</source>
        <translation>Changement de l&apos;ID d&apos;utilisateur principal...</translation>
    </message>
    <message>
        <source>The primary user id could not be changed:</source>
        <translation>L&apos;ID d&apos;utilisateur principal n&apos;a pas pu être changé :</translation>
    </message>
    <message>
        <source>The primary user id has been changed.</source>
        <translation>L&apos;ID d&apos;utilisateur principal a été changé.</translation>
    </message>
</context>
<context>
    <name>UserIdDialog</name>
    <message>
        <source>Add User ID</source>
        <translation>Ajouter un ID d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Key: %1
Key ID: %2</source>
        <translation>Clé : %1
ID de clé : %2</translation>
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
        <source>Detached Signature</source>
        <translation>Signature détachée</translation>
    </message>
    <message>
        <source>The text is a detached signature: it can only be checked against the file it signs. Open File Encryption, choose Verify, and give the signature and the signed file.</source>
        <translation>Le texte est une signature détachée : elle ne peut être vérifiée qu’avec le fichier qu’elle signe. Ouvrez « Chiffrement de fichier », choisissez « Vérifier » et indiquez la signature et le fichier signé.</translation>
    </message>
    <message>
        <source>Only the marked part of the text is signed: what stands before or after it is not covered by the signature.</source>
        <translation>Seule la partie marquée du texte est signée : ce qui se trouve avant ou après n&apos;est pas couvert par la signature.</translation>
    </message>
    <message>
        <source>These lines of the signed block are not covered by the signature, whatever they say: %1</source>
        <translation>Ces lignes du bloc signé ne sont pas couvertes par la signature, quoi qu&apos;elles disent : %1</translation>
    </message>
    <message>
        <source>The text holds more than the signed part, and the signed part cannot be marked in it. What is signed begins:
%1 ...</source>
        <translation>Le texte contient plus que la partie signée, et la partie signée ne peut pas y être marquée. Ce qui est signé commence ainsi :
%1 ...</translation>
    </message>
    <message>
        <source>The text holds more than the signed part, and the signed part cannot be marked in it. What is signed reads:
%1</source>
        <translation>Le texte contient plus que la partie signée, et la partie signée ne peut pas y être marquée. Ce qui est signé est :
%1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>sealpad cannot lock its folder %1: it may be read-only.</source>
        <translation>sealpad ne peut pas verrouiller son dossier %1 : il est peut-être en lecture seule.</translation>
    </message>
    <message>
        <source>sealpad is already running on the folder %1 (process %2 on %3). Use that window, or end it first.</source>
        <translation>sealpad fonctionne déjà sur le dossier %1 (processus %2 sur %3). Utilisez cette fenêtre, ou fermez-la d’abord.</translation>
    </message>
    <message>
        <source>The folder %1 is in use by sealpad on the computer &quot;%2&quot; (process %3), as its lock file %4 says.</source>
        <translation>Le dossier %1 est utilisé par sealpad sur l’ordinateur « %2 » (processus %3), d’après son fichier de verrou %4.</translation>
    </message>
    <message>
        <source>If sealpad no longer runs there (the drive was taken away without quitting it), this computer can take the folder over. While both use it, keys and settings may be lost.

Take the folder over?</source>
        <translation>Si sealpad ne fonctionne plus là-bas (le support a été retiré sans le quitter), cet ordinateur peut reprendre le dossier. Tant que les deux l’utilisent, des clés et des réglages peuvent être perdus.

Reprendre le dossier ?</translation>
    </message>
</context>
</TS>
