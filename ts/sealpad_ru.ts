<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutBox</name>
    <message>
        <source>not found</source>
        <translation>не найден</translation>
    </message>
    <message>
        <source>GnuPG %1 from this folder, GPGME %2</source>
        <translation>GnuPG %1 из этой папки, GPGME %2</translation>
    </message>
    <message>
        <source>GnuPG %1 from %2, GPGME %3</source>
        <translation>GnuPG %1 из %2, GPGME %3</translation>
    </message>
    <message>
        <source>About </source>
        <translation>О программе </translation>
    </message>
    <message>
        <source>&lt;center&gt;This application allows simple encryption and decryption of text messages or files.&lt;br&gt;It&apos;s licensed under the GNU General Public License version 2.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Developer:&lt;/b&gt;&lt;br&gt;The sealpad developers&lt;br&gt;&lt;br&gt;&lt;b&gt;Translation:&lt;/b&gt;&lt;br&gt;The sealpad translators (pt_br, fr, ru, es)&lt;br&gt;&lt;br&gt;If you have any questions or suggestions, write to sealpad@example.org.&lt;br&gt;Or join the chat at xmpp:sealpad@conference.example.org&lt;/center&gt;</source>
        <translation>&lt;center&gt;Эта программа позволяет просто зашифровывать и расшифровывать текстовые сообщения и файлы.&lt;br&gt;Она распространяется на условиях GNU General Public License версии 2.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Разработчики:&lt;/b&gt;&lt;br&gt;Разработчики sealpad&lt;br&gt;&lt;br&gt;&lt;b&gt;Перевод:&lt;/b&gt;&lt;br&gt;Переводчики sealpad (pt_br, fr, ru, es)&lt;br&gt;&lt;br&gt;Вопросы и предложения присылайте на sealpad@example.org.&lt;br&gt;Или присоединяйтесь к чату xmpp:sealpad@conference.example.org&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>AttachmentTableModel</name>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Content Type</source>
        <translation>Тип содержимого</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
</context>
<context>
    <name>Attachments</name>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Save this file</source>
        <translation>Сохранить этот файл</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Не удаётся записать файл %1:
%2.</translation>
    </message>
    <message>
        <source>Save All...</source>
        <translation>Сохранить все...</translation>
    </message>
    <message>
        <source>Save every file into a folder</source>
        <translation>Сохранить все файлы в папку</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Сохранить все файлы</translation>
    </message>
    <message>
        <source>The file %1 exists already. Replace it?</source>
        <translation>Файл %1 уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Open this file with the program the desktop chooses</source>
        <translation>Открыть этот файл программой, которую выберет рабочий стол</translation>
    </message>
    <message>
        <source>Open Attached File</source>
        <translation>Открыть вложенный файл</translation>
    </message>
    <message>
        <source>%1 comes from a message. A file from a message can harm your computer, also when the message is signed by someone you know.

Open it with the program the desktop chooses?</source>
        <translation>%1 получен из сообщения. Файл из сообщения может навредить компьютеру, даже если сообщение подписано знакомым вам человеком.

Открыть его программой, которую выберет рабочий стол?</translation>
    </message>
    <message>
        <source>No program was found that opens %1.</source>
        <translation>Не найдена программа, которая открывает %1.</translation>
    </message>
    <message>
        <source>%1 is a link to %2. Replace the link with the file? What it points to is left as it is.</source>
        <translation>%1 — ссылка на %2. Заменить ссылку файлом? То, на что она указывает, останется как есть.</translation>
    </message>
</context>
<context>
    <name>CertifyCommand</name>
    <message>
        <source>Certify Key</source>
        <translation>Заверить ключ</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Ни один ключ не выбран: сначала выберите ключ в списке.</translation>
    </message>
    <message>
        <source>You have no key pair of your own that can certify: generate one first.</source>
        <translation>У вас нет собственной пары ключей, которой можно заверять: сначала создайте её.</translation>
    </message>
    <message>
        <source>%1 is a key pair of your own: it needs no certification. When its signatures show as not certified, set its owner trust to &quot;ultimate&quot; in its key details.</source>
        <translation>%1 — ваша собственная пара ключей: её не нужно заверять. Если её подписи показаны как незаверенные, установите доверие к владельцу «абсолютное» в сведениях о ключе.</translation>
    </message>
    <message>
        <source>%1 cannot be certified: %2</source>
        <translation>%1 нельзя заверить: %2</translation>
    </message>
    <message>
        <source>Certifying...</source>
        <translation>Заверение...</translation>
    </message>
    <message>
        <source>%1 could not be certified:
%2</source>
        <translation>Не удалось заверить %1:
%2</translation>
    </message>
    <message>
        <source>%1 is certified, but your own key %2 is not trusted fully, so its certifications make no key valid. Set the owner trust of your key to &quot;ultimate&quot; in its key details.</source>
        <translation>%1 заверен, но вашему собственному ключу %2 нет полного доверия, поэтому его заверения не делают ключи действительными. Установите доверие к владельцу вашего ключа «абсолютное» в сведениях о ключе.</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) certified.</source>
        <translation>
            <numerusform>%n ключ заверен.</numerusform>
            <numerusform>%n ключа заверены.</numerusform>
            <numerusform>%n ключей заверены.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CertifyDialog</name>
    <message>
        <source>Certify Key</source>
        <translation>Заверить ключ</translation>
    </message>
    <message>
        <source>Compare this fingerprint with the one the key&apos;s owner gives you in person, on the phone or on a card. Certify the key only when both are the same: the certification says that the key belongs to this person.</source>
        <translation>Сравните этот отпечаток с тем, который владелец ключа сообщит вам лично, по телефону или на визитке. Заверяйте ключ, только если они совпадают: заверение говорит, что ключ принадлежит этому человеку.</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Отпечаток</translation>
    </message>
    <message>
        <source>User IDs to certify</source>
        <translation>Заверяемые идентификаторы пользователя</translation>
    </message>
    <message>
        <source>&amp;Local: for me only, never exported with the key</source>
        <translation>&amp;Локальное: только для меня, не экспортируется с ключом</translation>
    </message>
    <message>
        <source>E&amp;xportable: goes along when the key is exported or published</source>
        <translation>&amp;Экспортируемое: передаётся с ключом при экспорте или публикации</translation>
    </message>
    <message>
        <source>Ex&amp;pires on:</source>
        <translation>&amp;Действует до:</translation>
    </message>
    <message>
        <source>Certification</source>
        <translation>Заверение</translation>
    </message>
    <message>
        <source>Certify &amp;with:</source>
        <translation>Заверить &amp;ключом:</translation>
    </message>
    <message>
        <source>&amp;Certify</source>
        <translation>&amp;Заверить</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
</context>
<context>
    <name>Core::Context</name>
    <message>
        <source>GnuPG stopped responding and was ended.</source>
        <translation>GnuPG перестал отвечать, и его работа была завершена.</translation>
    </message>
    <message>
        <source>The key database is locked by process %1 on the computer &quot;%2&quot;. If no program on that computer uses this folder any more, delete the file %3.</source>
        <translation>База ключей заблокирована процессом %1 на компьютере «%2». Если ни одна программа на том компьютере больше не использует эту папку, удалите файл %3.</translation>
    </message>
    <message>
        <source>The key database %1 cannot be read (%2). Restore it from a backup, or move it away to start with an empty one.</source>
        <translation>Не удаётся прочитать базу ключей %1 (%2). Восстановите её из резервной копии или переместите в другое место, чтобы начать с пустой базы.</translation>
    </message>
    <message>
        <source>GnuPG asked a question the program does not know: the key has not been revoked.</source>
        <translation>GnuPG задал вопрос, неизвестный программе: ключ не отозван.</translation>
    </message>
    <message>
        <source>The last valid user id of a key cannot be revoked.</source>
        <translation>Последний действительный ID пользователя ключа нельзя отозвать.</translation>
    </message>
    <message>
        <source>The secret key is on a smartcard: its PIN is changed with the card&apos;s own tools.</source>
        <translation>Секретный ключ находится на смарт-карте: её PIN меняется средствами самой карты.</translation>
    </message>
    <message>
        <source>GnuPG asked for a password more often than a change needs, so the change was stopped. Parts of the key may still have the old password: try the new one and the old one.</source>
        <translation>GnuPG запросил пароль чаще, чем нужно для смены, поэтому смена остановлена. Части ключа могут всё ещё иметь старый пароль: попробуйте новый и старый.</translation>
    </message>
    <message>
        <source>The key database %1 is a file, not a folder. Move the file away; an empty key database is then made in its place.</source>
        <translation>База ключей %1 — файл, а не папка. Переместите этот файл; на его месте будет создана пустая база ключей.</translation>
    </message>
    <message>
        <source>The key database %1 is read-only: GnuPG can neither change it nor use its secret keys. Copy the folder to a drive that can be written, or make it writable.</source>
        <translation>База ключей %1 доступна только для чтения: GnuPG не может ни изменить её, ни использовать её секретные ключи. Скопируйте папку на диск, доступный для записи, или разрешите запись в неё.</translation>
    </message>
    <message>
        <source>Waiting for the key database: process %1 (%2) on this computer holds its lock %3. Cancel stops waiting.</source>
        <translation>Ожидание базы ключей: процесс %1 (%2) на этом компьютере держит её блокировку %3. «Отмена» прекращает ожидание.</translation>
    </message>
    <message>
        <source>The key server %1 cannot be reached: nothing answers at its address, the network is down, or no secure connection could be made with it.</source>
        <translation>Сервер ключей %1 недоступен: по его адресу никто не отвечает, сеть не работает или не удалось установить с ним защищённое соединение.</translation>
    </message>
    <message>
        <source>The key server %1 cannot be reached: nothing answers at its address, or the network is down.</source>
        <translation>Сервер ключей %1 недоступен: по его адресу никто не отвечает или сеть не работает.</translation>
    </message>
    <message>
        <source>The name of the key server %1 cannot be resolved: check its address in the settings, and the network connection.</source>
        <translation>Не удаётся разрешить имя сервера ключей %1: проверьте его адрес в настройках и сетевое подключение.</translation>
    </message>
    <message>
        <source>The key server %1 did not answer in time, or its answer did not end: the operation was stopped, and nothing was changed.</source>
        <translation>Сервер ключей %1 не ответил вовремя или его ответ не заканчивался: операция остановлена, ничего не изменено.</translation>
    </message>
    <message>
        <source>The key server %1 sent an answer that holds no usable key data.</source>
        <translation>Сервер ключей %1 прислал ответ без пригодных данных ключей.</translation>
    </message>
    <message>
        <source>The key server %1 has no such key.</source>
        <translation>На сервере ключей %1 нет такого ключа.</translation>
    </message>
    <message>
        <source>The key server %1 could not be used: %2</source>
        <translation>Не удалось воспользоваться сервером ключей %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no key server address: set one such as hkps://keys.openpgp.org in the settings.</source>
        <translation>«%1» — это не адрес сервера ключей: укажите в настройках адрес вроде hkps://keys.openpgp.org.</translation>
    </message>
    <message>
        <source>The key server cannot be set in %1: %2</source>
        <translation>Не удаётся записать сервер ключей в %1: %2</translation>
    </message>
    <message>
        <source>The key server %1 knows no key for &quot;%2&quot;.</source>
        <translation>Сервер ключей %1 не знает ключей для «%2».</translation>
    </message>
</context>
<context>
    <name>Core::SelfCheck</name>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>%1: ok</source>
        <translation>%1: успешно</translation>
    </message>
    <message>
        <source>%1: FAILED (%2)</source>
        <translation>%1: ОШИБКА (%2)</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>причина не указана</translation>
    </message>
    <message>
        <source>All checks passed.</source>
        <translation>Все проверки пройдены.</translation>
    </message>
    <message>
        <source>The check failed at: %1</source>
        <translation>Проверка не пройдена на шаге: %1</translation>
    </message>
    <message>
        <source>Start GnuPG</source>
        <translation>Запуск GnuPG</translation>
    </message>
    <message>
        <source>GnuPG %1: %2 (%3)</source>
        <translation>GnuPG %1: %2 (%3)</translation>
    </message>
    <message>
        <source>from this folder</source>
        <translation>из этой папки</translation>
    </message>
    <message>
        <source>not from this folder</source>
        <translation>не из этой папки</translation>
    </message>
    <message>
        <source>Use the folder&apos;s GnuPG</source>
        <translation>Использование GnuPG из папки</translation>
    </message>
    <message>
        <source>the folder carries GnuPG, but another one is in use</source>
        <translation>в папке есть GnuPG, но используется другой</translation>
    </message>
    <message>
        <source>Generate a Curve 25519 key</source>
        <translation>Создание ключа Curve 25519</translation>
    </message>
    <message>
        <source>the new key cannot be found or cannot encrypt</source>
        <translation>новый ключ не найден или не может шифровать</translation>
    </message>
    <message>
        <source>GnuPG&apos;s agent: %1</source>
        <translation>Агент GnuPG: %1</translation>
    </message>
    <message>
        <source>Use the folder&apos;s agent</source>
        <translation>Использование агента из папки</translation>
    </message>
    <message>
        <source>the agent is not the folder&apos;s</source>
        <translation>агент не из этой папки</translation>
    </message>
    <message>
        <source>Encrypt and decrypt a text</source>
        <translation>Шифрование и расшифровка текста</translation>
    </message>
    <message>
        <source>the decrypted text differs</source>
        <translation>расшифрованный текст отличается</translation>
    </message>
    <message>
        <source>Sign and verify the text</source>
        <translation>Подпись и проверка текста</translation>
    </message>
    <message>
        <source>the signature was not found good</source>
        <translation>подпись не признана верной</translation>
    </message>
    <message>
        <source>the signed text differs</source>
        <translation>подписанный текст отличается</translation>
    </message>
    <message>
        <source>Stop the agent</source>
        <translation>Остановка агента</translation>
    </message>
    <message>
        <source>gpgconf does not name the agent&apos;s socket</source>
        <translation>gpgconf не называет сокет агента</translation>
    </message>
    <message>
        <source>its socket %1 is still there</source>
        <translation>его сокет %1 всё ещё существует</translation>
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
        <translation>Создание временной базы ключей</translation>
    </message>
    <message>
        <source>Temporary key database: %1</source>
        <translation>Временная база ключей: %1</translation>
    </message>
    <message>
        <source>Remove the temporary key database</source>
        <translation>Удаление временной базы ключей</translation>
    </message>
    <message>
        <source>%1 is still there</source>
        <translation>%1 всё ещё существует</translation>
    </message>
</context>
<context>
    <name>Core::SignJob</name>
    <message>
        <source>The text holds a zero byte (U+0000), which a clear-signed text cannot carry: remove it, or sign the text as a file in the file dialog.</source>
        <translation>Текст содержит нулевой байт (U+0000), который не может быть в тексте с открытой подписью: удалите его или подпишите текст как файл в окне шифрования файлов.</translation>
    </message>
    <message>
        <source>GnuPG did not give back a whole clear-signed text.</source>
        <translation>GnuPG не вернул полный текст с открытой подписью.</translation>
    </message>
</context>
<context>
    <name>CryptoReport</name>
    <message>
        <source>not found</source>
        <translation>не найден</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>просрочен</translation>
    </message>
    <message>
        <source>revoked</source>
        <translation>отозван</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>отключён</translation>
    </message>
    <message>
        <source>no encryption subkey</source>
        <translation>нет подключа для шифрования</translation>
    </message>
    <message>
        <source>its encryption subkeys are expired or revoked</source>
        <translation>его подключи для шифрования просрочены или отозваны</translation>
    </message>
    <message>
        <source>Error encrypting</source>
        <translation>Ошибка шифрования</translation>
    </message>
    <message>
        <source>Error decrypting</source>
        <translation>Ошибка расшифровки</translation>
    </message>
    <message>
        <source>A key that is not in the key database: %1</source>
        <translation>Ключ, которого нет в базе ключей: %1</translation>
    </message>
    <message>
        <source>%1, key ID %2: %3</source>
        <translation>%1, ID ключа %2: %3</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt;, key ID %3: %4</source>
        <translation>%1 &lt;%2&gt;, ID ключа %3: %4</translation>
    </message>
    <message>
        <source>Nothing has been encrypted: these keys cannot be used.</source>
        <translation>Ничего не зашифровано: эти ключи нельзя использовать.</translation>
    </message>
    <message>
        <source>a hidden recipient</source>
        <translation>скрытый получатель</translation>
    </message>
    <message>
        <source>There is no secret key for this message. It is encrypted for:</source>
        <translation>Для этого сообщения нет закрытого ключа. Оно зашифровано для:</translation>
    </message>
    <message>
        <source>The text is signed, not encrypted: there is nothing to decrypt.</source>
        <translation>Текст подписан, а не зашифрован: расшифровывать нечего.</translation>
    </message>
    <message>
        <source>The file is signed, not encrypted: there is nothing to decrypt.</source>
        <translation>Файл подписан, а не зашифрован: расшифровывать нечего.</translation>
    </message>
    <message>
        <source>There is no encrypted message in the text.</source>
        <translation>В тексте нет зашифрованного сообщения.</translation>
    </message>
    <message>
        <source>There is no encrypted message in the file.</source>
        <translation>В файле нет зашифрованного сообщения.</translation>
    </message>
    <message>
        <source>No Signing Key</source>
        <translation>Нет ключа для подписи</translation>
    </message>
    <message>
        <source>No key to sign with is chosen. Choose one of your keys under &quot;Sign with&quot; in the main window or in the settings.</source>
        <translation>Не выбран ключ для подписи. Выберите один из своих ключей в поле «Подписывать ключом» в главном окне или в настройках.</translation>
    </message>
</context>
<context>
    <name>DecryptCommand</name>
    <message>
        <source>Decrypting...</source>
        <translation>Расшифровка...</translation>
    </message>
    <message>
        <source>Unsupported algorithm</source>
        <translation>Неподдерживаемый алгоритм</translation>
    </message>
    <message>
        <source>Message decrypted (%1)</source>
        <translation>Сообщение расшифровано (%1)</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Проверка...</translation>
    </message>
    <message numerus="yes">
        <source>%n more signed part(s) of the message were not checked.</source>
        <translation>
            <numerusform>Ещё %n подписанная часть сообщения не проверена.</numerusform>
            <numerusform>Ещё %n подписанные части сообщения не проверены.</numerusform>
            <numerusform>Ещё %n подписанных частей сообщения не проверены.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeleteCommand</name>
    <message>
        <source>Delete Keys</source>
        <translation>Удаление ключей</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Ни один ключ не выбран: сначала выберите ключ в списке.</translation>
    </message>
    <message>
        <source>The ticked keys are not the selected ones. Which keys do you want to delete?</source>
        <translation>Отмеченные ключи не совпадают с выбранными. Какие ключи удалить?</translation>
    </message>
    <message>
        <source>&amp;Ticked Keys</source>
        <translation>&amp;Отмеченные ключи</translation>
    </message>
    <message>
        <source>&amp;Selected Keys</source>
        <translation>&amp;Выбранные ключи</translation>
    </message>
    <message>
        <source>No key is ticked: deleting the selected keys.</source>
        <translation>Ни один ключ не отмечен: удаляются выбранные ключи.</translation>
    </message>
    <message>
        <source>No key is ticked: tick the boxes of the keys to delete.</source>
        <translation>Ни один ключ не отмечен: отметьте флажки ключей для удаления.</translation>
    </message>
    <message>
        <source>, with its secret key</source>
        <translation>, вместе с закрытым ключом</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete these %1 keys? Each of them is listed below.</source>
        <translation>Удалить эти ключи (%1)? Каждый из них перечислен ниже.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete these keys?

%1</source>
        <translation>Вы действительно хотите удалить эти ключи?

%1</translation>
    </message>
    <message>
        <source>Secret keys are deleted too and cannot be recovered without a backup.</source>
        <translation>Закрытые ключи тоже будут удалены, и без резервной копии их не восстановить.</translation>
    </message>
    <message>
        <source>The action cannot be undone.</source>
        <translation>Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Удаление...</translation>
    </message>
</context>
<context>
    <name>EditorSession</name>
    <message>
        <source>The message names a character set that is not known here (%1); its text is shown as UTF-8.</source>
        <translation>В сообщении указана неизвестная кодировка (%1); его текст показан как UTF-8.</translation>
    </message>
    <message>
        <source>The decrypted text is a MIME message: Split shows its text, and its files in the attachment list.</source>
        <translation>Расшифрованный текст — сообщение MIME: «Разделить» покажет его текст, а файлы — в списке вложений.</translation>
    </message>
    <message>
        <source>Nothing could be split off the message.</source>
        <translation>Из сообщения ничего не удалось выделить.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Не удаётся записать файл %1:
%2.</translation>
    </message>
    <message>
        <source>Printing failed</source>
        <translation>Не удалось напечатать</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Не удаётся прочитать файл %1:
%2.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Файл загружен</translation>
    </message>
    <message>
        <source>File loaded (%1)</source>
        <translation>Файл загружен (%1)</translation>
    </message>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 с BOM</translation>
    </message>
    <message>
        <source>Replace Encrypted File</source>
        <translation>Заменить зашифрованный файл</translation>
    </message>
    <message>
        <source>This file holds an encrypted message. Replace it with the decrypted text?</source>
        <translation>В этом файле зашифрованное сообщение. Заменить его расшифрованным текстом?</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>The text holds characters that %1 cannot store.
Save the file as UTF-8 instead?</source>
        <translation>Текст содержит символы, которые нельзя сохранить в %1.
Сохранить файл в UTF-8?</translation>
    </message>
    <message>
        <source>Saved &apos;%1&apos;</source>
        <translation>Файл «%1» сохранён</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Текст не сохранён</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Документ был изменён.
Сохранить изменения?</translation>
    </message>
    <message numerus="yes">
        <source>%n text part(s) of the message hold zero bytes, which the editor cannot show: they are in the attachment list.</source>
        <translation>
            <numerusform>%n текстовая часть сообщения содержит нулевые байты, которые редактор не может показать: она в списке вложений.</numerusform>
            <numerusform>%n текстовые части сообщения содержат нулевые байты, которые редактор не может показать: они в списке вложений.</numerusform>
            <numerusform>%n текстовых частей сообщения содержат нулевые байты, которые редактор не может показать: они в списке вложений.</numerusform>
        </translation>
    </message>
    <message>
        <source>Subject: %1</source>
        <translation>Тема: %1</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>От: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Кому: %1</translation>
    </message>
    <message>
        <source>Cc: %1</source>
        <translation>Копия: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Дата: %1</translation>
    </message>
    <message>
        <source>Lines longer than %1 characters are shown cut into several lines, and the text cannot be edited; Save and the commands take the lines as they are.</source>
        <translation>Строки длиннее %1 символов показаны разбитыми на несколько строк, и текст нельзя изменить; сохранение и команды берут строки такими, какие они есть.</translation>
    </message>
    <message>
        <source>The long text went in as a new version of the document: Undo brings back the text before it.</source>
        <translation>Длинный текст вставлен как новая версия документа: отмена возвращает прежний текст.</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Открытие %1...</translation>
    </message>
    <message>
        <source>Open cancelled: the text is as it was.</source>
        <translation>Открытие отменено: текст остался прежним.</translation>
    </message>
    <message>
        <source>%1, lines ending in CR</source>
        <translation>%1, концы строк CR</translation>
    </message>
</context>
<context>
    <name>EncryptCommand</name>
    <message>
        <source>Encrypt</source>
        <translation>Зашифровать</translation>
    </message>
    <message>
        <source>No recipient is ticked: tick the boxes of the recipients&apos; keys in the key list.</source>
        <translation>Не отмечен ни один получатель: отметьте в списке ключей флажки ключей получателей.</translation>
    </message>
    <message>
        <source>No key is ticked: encrypting for the selected keys.</source>
        <translation>Ни один ключ не отмечен: шифрование для выбранных ключей.</translation>
    </message>
    <message>
        <source>Encrypting and signing...</source>
        <translation>Шифрование и подписание...</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Шифрование...</translation>
    </message>
</context>
<context>
    <name>ExpiryCommand</name>
    <message>
        <source>Change Expiry Date</source>
        <translation>Изменение срока действия</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Ни один ключ не выбран: сначала выберите ключ в списке.</translation>
    </message>
    <message>
        <source>Only the expiry date of an own key pair can be changed.</source>
        <translation>Срок действия можно изменить только у собственной пары ключей.</translation>
    </message>
    <message>
        <source>Changing the expiry date...</source>
        <translation>Изменение срока действия...</translation>
    </message>
    <message>
        <source>The expiry date could not be changed:
%1</source>
        <translation>Не удалось изменить срок действия:
%1</translation>
    </message>
    <message>
        <source>The expiry date has been changed.</source>
        <translation>Срок действия изменён.</translation>
    </message>
</context>
<context>
    <name>ExpiryDialog</name>
    <message>
        <source>Change Expiry Date</source>
        <translation>Изменение срока действия</translation>
    </message>
    <message>
        <source>Key: %1
Key ID: %2</source>
        <translation>Ключ: %1
ID ключа: %2</translation>
    </message>
    <message>
        <source>Never Expire</source>
        <translation>Бессрочный</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Export Keys Error</source>
        <translation>Ошибка экспорта ключей</translation>
    </message>
    <message>
        <source>No Keys Selected</source>
        <translation>Ключи не выбраны</translation>
    </message>
    <message>
        <source>Export Keys</source>
        <translation>Экспорт ключей</translation>
    </message>
    <message>
        <source>No key is ticked: tick the boxes of the keys to export.</source>
        <translation>Ни один ключ не отмечен: отметьте флажки ключей для экспорта.</translation>
    </message>
    <message>
        <source>No key is ticked: exporting the selected keys.</source>
        <translation>Ни один ключ не отмечен: экспортируются выбранные ключи.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Экспорт...</translation>
    </message>
    <message>
        <source>The keys could not be exported:
%1</source>
        <translation>Не удалось экспортировать ключи:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) appended to the text</source>
        <translation>
            <numerusform>%n ключ добавлен в текст</numerusform>
            <numerusform>%n ключа добавлено в текст</numerusform>
            <numerusform>%n ключей добавлено в текст</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) exported to the clipboard</source>
        <translation>
            <numerusform>%n ключ экспортирован в буфер обмена</numerusform>
            <numerusform>%n ключа экспортировано в буфер обмена</numerusform>
            <numerusform>%n ключей экспортировано в буфер обмена</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Key To File</source>
        <translation>Экспорт ключа в файл</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Не удаётся записать файл %1:
%2.</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) exported to %1</source>
        <translation>
            <numerusform>%n ключ экспортирован в %1</numerusform>
            <numerusform>%n ключа экспортировано в %1</numerusform>
            <numerusform>%n ключей экспортировано в %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileCommand</name>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Зашифровать</translation>
    </message>
    <message>
        <source>No recipient is ticked: tick the boxes of the recipients&apos; keys.</source>
        <translation>Не отмечен ни один получатель: отметьте флажки ключей получателей.</translation>
    </message>
    <message>
        <source>Encrypt / Decrypt File</source>
        <translation>Зашифровать или расшифровать файл</translation>
    </message>
    <message>
        <source>There is no output file: enter the file to write to under Output.</source>
        <translation>Выходной файл не указан: укажите в поле «Выходной файл», куда записать результат.</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>Это папка</translation>
    </message>
    <message>
        <source>No such folder</source>
        <translation>Такой папки нет</translation>
    </message>
    <message>
        <source>The folder is read-only</source>
        <translation>Папка доступна только для чтения</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Не удаётся записать файл %1:
%2.</translation>
    </message>
    <message>
        <source>The file %1 exists. Replace it?</source>
        <translation>Файл %1 уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>Encrypting and signing...</source>
        <translation>Шифрование и подписание...</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Шифрование...</translation>
    </message>
    <message>
        <source>Unsupported algorithm</source>
        <translation>Неподдерживаемый алгоритм</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Расшифровка...</translation>
    </message>
    <message>
        <source>Error signing</source>
        <translation>Ошибка подписания</translation>
    </message>
    <message>
        <source>Signing...</source>
        <translation>Подписание...</translation>
    </message>
    <message>
        <source>Error verifying</source>
        <translation>Ошибка проверки</translation>
    </message>
    <message>
        <source>There is no signature in the file.</source>
        <translation>В файле нет подписи.</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>couldn&apos;t open file: </source>
        <translation>не удалось открыть файл: </translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Не удаётся прочитать файл %1:
%2.</translation>
    </message>
    <message>
        <source>Decrypted into %1</source>
        <translation>Расшифровано в %1</translation>
    </message>
    <message>
        <source>The file holds more than the signed part: what stands before or after it is not covered by the signature.</source>
        <translation>Файл содержит больше, чем подписанная часть: то, что стоит до или после неё, подписью не охвачено.</translation>
    </message>
    <message>
        <source>These lines of the signed block are not covered by the signature, whatever they say: %1</source>
        <translation>Эти строки подписанного блока подписью не охвачены, что бы в них ни говорилось: %1</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Import Key</source>
        <translation>Импорт ключа</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Не удаётся прочитать файл %1:
%2.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>Не удаётся прочитать файл %1.</translation>
    </message>
    <message>
        <source>The dropped files hold more than %1 MiB together, the most one import takes. These files were not imported; drop them again in smaller groups:
%2</source>
        <translation>Перетащенные файлы вместе занимают больше %1 МиБ — больше, чем принимает один импорт. Эти файлы не импортированы; перетащите их снова меньшими группами:
%2</translation>
    </message>
</context>
<context>
    <name>FileEncryptionDialog</name>
    <message>
        <source>Encrypt / Decrypt File</source>
        <translation>Зашифровать или расшифровать файл</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Входной файл</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Выходной файл</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;Расшифровать</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Зашифровать</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Output saved to %1</source>
        <translation>Результат сохранён в %1</translation>
    </message>
    <message>
        <source>&amp;Sign</source>
        <translation>&amp;Подписать</translation>
    </message>
    <message>
        <source>Verif&amp;y</source>
        <translation>Пр&amp;оверить</translation>
    </message>
    <message>
        <source>Sign with my key as well</source>
        <translation>Также подписать моим ключом</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Signed file</source>
        <translation>Подписанный файл</translation>
    </message>
    <message>
        <source>&amp;Binary output instead of armoured text</source>
        <translation>&amp;Двоичный вывод вместо текста ASCII</translation>
    </message>
    <message>
        <source>Encrypt with a &amp;passphrase instead of keys</source>
        <translation>Зашифровать пароле&amp;м вместо ключей</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущее</translation>
    </message>
    <message>
        <source>Find the previous place (Shift+F3)</source>
        <translation>Найти предыдущее вхождение (Shift+F3)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующее</translation>
    </message>
    <message>
        <source>Find the next place (F3)</source>
        <translation>Найти следующее вхождение (F3)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>Закрыть панель поиска (Escape)</translation>
    </message>
</context>
<context>
    <name>GpgWin</name>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Открыть существующий файл</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save the current file</source>
        <translation>Сохранить текущий файл</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Сохранить &amp;как</translation>
    </message>
    <message>
        <source>Save the current file as...</source>
        <translation>Сохранить текущий файл под другим именем...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Напечатать документ</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Quit Program</source>
        <translation>Выйти из программы</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Undo Last Edit Action</source>
        <translation>Отменить последнее изменение</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Paste Text From Clipboard</source>
        <translation>Вставить текст из буфера обмена</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>Cut the current selection&apos;s contents to the clipboard</source>
        <translation>Вырезать выделенный фрагмент в буфер обмена</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy the current selection&apos;s contents to the clipboard</source>
        <translation>Копировать выделенный фрагмент в буфер обмена</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выделить в&amp;сё</translation>
    </message>
    <message>
        <source>Select the whole text</source>
        <translation>Выделить весь текст</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Open settings dialog</source>
        <translation>Открыть окно настроек</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Зашифровать</translation>
    </message>
    <message>
        <source>Encrypt Message</source>
        <translation>Зашифровать сообщение</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;Расшифровать</translation>
    </message>
    <message>
        <source>Decrypt Message</source>
        <translation>Расшифровать сообщение</translation>
    </message>
    <message>
        <source>&amp;File Encryption</source>
        <translation>Шифрование &amp;файлов</translation>
    </message>
    <message>
        <source>Encrypt/Decrypt File</source>
        <translation>Зашифровать или расшифровать файл</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Import New Key From File</source>
        <translation>Импортировать новый ключ из файла</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Редактор</translation>
    </message>
    <message>
        <source>Import New Key From Editor</source>
        <translation>Импортировать новый ключ из редактора</translation>
    </message>
    <message>
        <source>&amp;Clipboard</source>
        <translation>&amp;Буфер обмена</translation>
    </message>
    <message>
        <source>Import New Key From Clipboard</source>
        <translation>Импортировать новый ключ из буфера обмена</translation>
    </message>
    <message>
        <source>Key Management</source>
        <translation>Управление ключами</translation>
    </message>
    <message>
        <source>Open Key Management</source>
        <translation>Открыть управление ключами</translation>
    </message>
    <message>
        <source>Import Key</source>
        <translation>Импорт ключа</translation>
    </message>
    <message>
        <source>Open Import New Key Dialog</source>
        <translation>Открыть окно импорта нового ключа</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Показать сведения о программе</translation>
    </message>
    <message>
        <source>Append Selected Key(s) To Text</source>
        <translation>Добавить выбранные ключи в текст</translation>
    </message>
    <message>
        <source>Append The Selected Keys To Text in Editor</source>
        <translation>Добавить выбранные ключи в конец текста в редакторе</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Crypt</source>
        <translation>&amp;Шифрование</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Ключи</translation>
    </message>
    <message>
        <source>&amp;Import Key From...</source>
        <translation>&amp;Импорт ключа из...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Crypt</source>
        <translation>Шифрование</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключи</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Encrypt for:</source>
        <translation>Зашифровать для:</translation>
    </message>
    <message>
        <source>Attached files:</source>
        <translation>Вложенные файлы:</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Key Database</source>
        <translation>База ключей</translation>
    </message>
    <message>
        <source>The keys cannot be listed:
%1</source>
        <translation>Не удаётся получить список ключей:
%1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Redo the Last Undone Edit</source>
        <translation>Повторить последнее отменённое изменение</translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation>Най&amp;ти...</translation>
    </message>
    <message>
        <source>Find a Text in the Editor</source>
        <translation>Найти текст в редакторе</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>Find the Next Place of the Text</source>
        <translation>Найти следующее вхождение текста</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Найти &amp;ранее</translation>
    </message>
    <message>
        <source>Find the Previous Place of the Text</source>
        <translation>Найти предыдущее вхождение текста</translation>
    </message>
    <message>
        <source>&amp;Sign</source>
        <translation>&amp;Подписать</translation>
    </message>
    <message>
        <source>Sign the text with your key; it stays readable</source>
        <translation>Подписать текст своим ключом; текст останется читаемым</translation>
    </message>
    <message>
        <source>Encrypt and Si&amp;gn</source>
        <translation>Зашифровать и по&amp;дписать</translation>
    </message>
    <message>
        <source>Encrypt the text for the ticked keys and sign it</source>
        <translation>Зашифровать текст для отмеченных ключей и подписать его</translation>
    </message>
    <message>
        <source>Verif&amp;y</source>
        <translation>Пр&amp;оверить</translation>
    </message>
    <message>
        <source>Check the signatures of a signed text</source>
        <translation>Проверить подписи подписанного текста</translation>
    </message>
    <message>
        <source>&amp;Generate Key Pair...</source>
        <translation>&amp;Создать пару ключей...</translation>
    </message>
    <message>
        <source>Generate a New Key Pair of Your Own</source>
        <translation>Создать собственную новую пару ключей</translation>
    </message>
    <message>
        <source>Sign with:</source>
        <translation>Подписывать ключом:</translation>
    </message>
    <message>
        <source>Message Too Large</source>
        <translation>Сообщение слишком велико</translation>
    </message>
    <message>
        <source>The decrypted message is larger than %1 MiB, the most the editor takes. The editor keeps its text.

Decrypt the message into a file instead?</source>
        <translation>Расшифрованное сообщение больше %1 МиБ — это предел для редактора. Текст в редакторе останется прежним.

Расшифровать сообщение в файл?</translation>
    </message>
    <message>
        <source>Binary Data</source>
        <translation>Двоичные данные</translation>
    </message>
    <message>
        <source>The decrypted message holds binary data, which the editor cannot show. The editor keeps its text.

Save the data to a file?</source>
        <translation>Расшифрованное сообщение содержит двоичные данные, которые редактор не может показать. Текст в редакторе останется прежним.

Сохранить данные в файл?</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Руководство пользователя</translation>
    </message>
    <message>
        <source>Show the user guide</source>
        <translation>Показать руководство пользователя</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>Mail Too Large</source>
        <translation>Письмо слишком большое</translation>
    </message>
    <message>
        <source>The decrypted mail is larger than %1 MiB, the most that is split into its text and files here. The editor keeps its text.

Save the decrypted mail to a file? A mail program can open it.</source>
        <translation>Расшифрованное письмо больше %1 МиБ — наибольшего размера, который здесь разбирается на текст и файлы. Текст в редакторе сохраняется.

Сохранить расшифрованное письмо в файл? Его может открыть почтовая программа.</translation>
    </message>
    <message>
        <source>Encrypt with &amp;Passphrase...</source>
        <translation>Зашифровать с паро&amp;лем...</translation>
    </message>
    <message>
        <source>Encrypt the text with a passphrase alone, for no key: whoever knows it can read it</source>
        <translation>Зашифровать текст только паролем, ни для какого ключа: прочесть его может любой, кто знает пароль</translation>
    </message>
    <message>
        <source>The key list stays empty until the keys are listed.</source>
        <translation>Список ключей останется пустым, пока ключи не будут перечислены.</translation>
    </message>
    <message>
        <source>Fo&amp;rget Passphrases</source>
        <translation>За&amp;быть парольные фразы</translation>
    </message>
    <message>
        <source>Have GnuPG forget every passphrase it keeps for a while</source>
        <translation>Заставить GnuPG забыть все парольные фразы, которые он временно хранит</translation>
    </message>
    <message>
        <source>GnuPG keeps no passphrase now.</source>
        <translation>GnuPG больше не хранит ни одной парольной фразы.</translation>
    </message>
    <message>
        <source>&amp;Look Up on Key Server...</source>
        <translation>&amp;Найти на сервере ключей...</translation>
    </message>
    <message>
        <source>Find keys on the key server and import them</source>
        <translation>Найти ключи на сервере ключей и импортировать их</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>User Guide</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>Go back (%1)</source>
        <translation>Назад (%1)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Вперёд</translation>
    </message>
    <message>
        <source>Go forward (%1)</source>
        <translation>Вперёд (%1)</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;К началу</translation>
    </message>
    <message>
        <source>Go to the start of the guide (%1)</source>
        <translation>Перейти к началу руководства (%1)</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>Най&amp;ти...</translation>
    </message>
    <message>
        <source>Find a text in the guide (%1)</source>
        <translation>Найти текст в руководстве (%1)</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>The user guide %1 is missing.</source>
        <translation>Руководство пользователя %1 отсутствует.</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Открыть ссылку</translation>
    </message>
    <message>
        <source>This link leads out of the guide, to:

%1

Open it with the desktop&apos;s program for it?</source>
        <translation>Эта ссылка ведёт за пределы руководства, по адресу:

%1

Открыть её программой, которую для этого использует рабочий стол?</translation>
    </message>
    <message>
        <source>No program to show %1 was found</source>
        <translation>Не найдена программа для просмотра %1</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Import Key</source>
        <translation>Импорт ключа</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Не удаётся прочитать файл %1:
%2.</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Импорт...</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) imported or changed</source>
        <translation>
            <numerusform>%n ключ импортирован или изменён</numerusform>
            <numerusform>%n ключа импортированы или изменены</numerusform>
            <numerusform>%n ключей импортированы или изменены</numerusform>
        </translation>
    </message>
    <message>
        <source>Own Key</source>
        <translation>Собственный ключ</translation>
    </message>
    <message>
        <source>The key pair %1 has been imported with its secret key.

This is your own key: trust it fully?</source>
        <translation>Пара ключей %1 импортирована вместе с секретным ключом.

Это ваш собственный ключ: доверять ему полностью?</translation>
    </message>
    <message>
        <source>Only a fully trusted own key makes your signatures show as certified and the keys you certify valid. Say No for a key pair that is not yours.</source>
        <translation>Только при полном доверии к собственному ключу ваши подписи считаются заверенными, а заверенные вами ключи — действительными. Ответьте «Нет», если эта пара ключей не ваша.</translation>
    </message>
    <message>
        <source>Setting the owner trust...</source>
        <translation>Установка доверия...</translation>
    </message>
    <message>
        <source>%1 could not be trusted fully:
%2</source>
        <translation>Не удалось установить полное доверие к %1:
%2</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>Keys found: %1</source>
        <translation>Найдено ключей: %1</translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation>Импортировано: %1</translation>
    </message>
    <message>
        <source>Unchanged: %1</source>
        <translation>Без изменений: %1</translation>
    </message>
    <message>
        <source>Secret keys imported: %1</source>
        <translation>Импортировано закрытых ключей: %1</translation>
    </message>
    <message>
        <source>New user ids: %1</source>
        <translation>Новых ID пользователя: %1</translation>
    </message>
    <message>
        <source>New subkeys: %1</source>
        <translation>Новых подключей: %1</translation>
    </message>
    <message>
        <source>New signatures: %1</source>
        <translation>Новых подписей: %1</translation>
    </message>
    <message>
        <source>New revocations: %1</source>
        <translation>Новых отзывов: %1</translation>
    </message>
    <message>
        <source>Secret keys unchanged: %1</source>
        <translation>Закрытых ключей без изменений: %1</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Не импортировано: %1</translation>
    </message>
    <message>
        <source>The keys could not be imported:
%1</source>
        <translation>Не удалось импортировать ключи:
%1</translation>
    </message>
    <message>
        <source>GnuPG found no key in the input: nothing was imported.</source>
        <translation>GnuPG не нашёл ключей во входных данных: ничего не импортировано.</translation>
    </message>
    <message>
        <source>Import Key</source>
        <translation>Импорт ключа</translation>
    </message>
    <message>
        <source>New: %1</source>
        <translation>Новый: %1</translation>
    </message>
    <message>
        <source>Updated: %1</source>
        <translation>Обновлён: %1</translation>
    </message>
    <message>
        <source>, with its secret key</source>
        <translation>, вместе с закрытым ключом</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n ключ</numerusform>
            <numerusform>и ещё %n ключа</numerusform>
            <numerusform>и ещё %n ключей</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped, without a valid user id: %1</source>
        <translation>Пропущено, без действительного идентификатора пользователя: %1</translation>
    </message>
    <message>
        <source>Skipped, new keys not taken: %1</source>
        <translation>Пропущено, новые ключи не приняты: %1</translation>
    </message>
    <message>
        <source>Skipped, old version 3 keys: %1</source>
        <translation>Пропущено, старые ключи версии 3: %1</translation>
    </message>
    <message>
        <source>Revoked: %1</source>
        <translation>Отозван: %1</translation>
    </message>
    <message>
        <source>This is a revocation certificate, kept from use by the colon at the start of its line &quot;-----BEGIN PGP PUBLIC KEY BLOCK-----&quot;: nothing was imported.

Imported without that colon, it revokes its key for good. Only if the key is to be revoked: remove the colon in a text editor and import the file again.</source>
        <translation>Это сертификат отзыва, защищённый от случайного использования двоеточием в начале строки «-----BEGIN PGP PUBLIC KEY BLOCK-----»: ничего не импортировано.

Импортированный без этого двоеточия, он навсегда отзывает свой ключ. Только если ключ нужно отозвать: удалите двоеточие в текстовом редакторе и импортируйте файл снова.</translation>
    </message>
</context>
<context>
    <name>ImportSourceDialog</name>
    <message>
        <source>Import Key</source>
        <translation>Импорт ключа</translation>
    </message>
    <message>
        <source>Import Key From...</source>
        <translation>Импорт ключа из...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Редактор</translation>
    </message>
    <message>
        <source>&amp;Clipboard</source>
        <translation>&amp;Буфер обмена</translation>
    </message>
</context>
<context>
    <name>JobProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>JobSlot</name>
    <message>
        <source>Please Wait</source>
        <translation>Подождите</translation>
    </message>
    <message>
        <source>Another operation is still running. Try again when it has finished.</source>
        <translation>Ещё выполняется другая операция. Повторите попытку, когда она завершится.</translation>
    </message>
</context>
<context>
    <name>KeyDetailsDialog</name>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Owner details</source>
        <translation>Владелец</translation>
    </message>
    <message>
        <source>Key details</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Отпечаток</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>E-Mail Address:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Комментарий:</translation>
    </message>
    <message>
        <source>Key size:</source>
        <translation>Длина ключа:</translation>
    </message>
    <message>
        <source>Expires on: </source>
        <translation>Действителен до: </translation>
    </message>
    <message>
        <source>Created on: </source>
        <translation>Создан: </translation>
    </message>
    <message>
        <source>Algorithm: </source>
        <translation>Алгоритм: </translation>
    </message>
    <message>
        <source>Private Key</source>
        <translation>Закрытый ключ</translation>
    </message>
    <message>
        <source>Export Private Key</source>
        <translation>Экспортировать закрытый ключ</translation>
    </message>
    <message>
        <source>Key Details</source>
        <translation>Свойства ключа</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>не определено</translation>
    </message>
    <message>
        <source>never</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>marginal</source>
        <translation>частичное</translation>
    </message>
    <message>
        <source>full</source>
        <translation>полное</translation>
    </message>
    <message>
        <source>ultimate</source>
        <translation>абсолютное</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>revoked</source>
        <translation>отозван</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>недействителен</translation>
    </message>
    <message>
        <source>sign</source>
        <translation>подпись</translation>
    </message>
    <message>
        <source>certify</source>
        <translation>сертификация</translation>
    </message>
    <message>
        <source>encrypt</source>
        <translation>шифрование</translation>
    </message>
    <message>
        <source>authenticate</source>
        <translation>аутентификация</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>просрочен</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>отключён</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>действителен</translation>
    </message>
    <message>
        <source>Owner trust:</source>
        <translation>Доверие к владельцу:</translation>
    </message>
    <message>
        <source>User IDs</source>
        <translation>ID пользователя</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Достоверность</translation>
    </message>
    <message>
        <source>Subkeys</source>
        <translation>Подключи</translation>
    </message>
    <message>
        <source>Key ID</source>
        <translation>ID ключа</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Алгоритм</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Действителен до</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Used for</source>
        <translation>Используется для</translation>
    </message>
    <message>
        <source>encryption</source>
        <translation>шифрование</translation>
    </message>
    <message>
        <source>signing</source>
        <translation>подпись</translation>
    </message>
    <message>
        <source>Add User ID...</source>
        <translation>Добавить ID пользователя...</translation>
    </message>
    <message>
        <source>Revoke User ID...</source>
        <translation>Отозвать ID пользователя...</translation>
    </message>
    <message>
        <source>Make Primary User ID</source>
        <translation>Сделать основным ID пользователя</translation>
    </message>
    <message>
        <source>Add Subkey...</source>
        <translation>Добавить подключ...</translation>
    </message>
    <message>
        <source>Change Subkey Expiry Date...</source>
        <translation>Изменить срок действия подключа...</translation>
    </message>
    <message>
        <source>Change Password...</source>
        <translation>Сменить пароль...</translation>
    </message>
    <message>
        <source>Revoke Key...</source>
        <translation>Отозвать ключ...</translation>
    </message>
    <message>
        <source>Export Revocation Certificate...</source>
        <translation>Экспортировать сертификат отзыва...</translation>
    </message>
    <message>
        <source>Change Key</source>
        <translation>Изменить ключ</translation>
    </message>
    <message>
        <source>This key has been revoked.</source>
        <translation>Этот ключ отозван.</translation>
    </message>
    <message>
        <source>A revocation certificate for this key is stored in the key database.</source>
        <translation>Сертификат отзыва этого ключа хранится в базе ключей.</translation>
    </message>
    <message>
        <source>No revocation certificate is stored for this key.</source>
        <translation>Для этого ключа сертификат отзыва не сохранён.</translation>
    </message>
</context>
<context>
    <name>KeyEditCommand</name>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Ни один ключ не выбран: сначала выберите ключ в списке.</translation>
    </message>
    <message>
        <source>Only an own key pair can be changed: the secret key of this key is not in the key database.</source>
        <translation>Изменить можно только свою пару ключей: секретного ключа этого ключа нет в базе ключей.</translation>
    </message>
    <message>
        <source>This key has been revoked: it can no longer be changed.</source>
        <translation>Этот ключ отозван: его больше нельзя изменить.</translation>
    </message>
</context>
<context>
    <name>KeyFileDialog</name>
    <message>
        <source>Key Files</source>
        <translation>Файлы ключей</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Open Key</source>
        <translation>Открыть ключ</translation>
    </message>
    <message>
        <source>Export Key To File</source>
        <translation>Экспорт ключа в файл</translation>
    </message>
</context>
<context>
    <name>KeyGenCommand</name>
    <message>
        <source>Generating Key...</source>
        <translation>Создание ключа...</translation>
    </message>
    <message>
        <source>Collecting random data for key generation.
 This may take a while.
 To speed up the process use your computer
 (e.g. browse the net, listen to music,...)</source>
        <translation>Сбор случайных данных для создания ключа.
 Это может занять некоторое время.
 Чтобы ускорить процесс, поработайте за компьютером
 (например, откройте веб-страницы, послушайте музыку...)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Generate Key</source>
        <translation>Создать ключ</translation>
    </message>
    <message>
        <source>The key could not be generated:
%1</source>
        <translation>Не удалось создать ключ:
%1</translation>
    </message>
    <message>
        <source>The key pair has been generated.

Fingerprint:
%1

Export a backup of its secret key and keep it in a safe place: open the key&apos;s details (Show Key Details) and choose &quot;Export Private Key&quot;.</source>
        <translation>Пара ключей создана.

Отпечаток:
%1

Экспортируйте резервную копию закрытого ключа и храните её в надёжном месте: откройте свойства ключа (пункт «Свойства ключа») и выберите «Экспортировать закрытый ключ».</translation>
    </message>
</context>
<context>
    <name>KeyGenDialog</name>
    <message>
        <source>Generate Key</source>
        <translation>Создать ключ</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>E-Mail Address:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Комментарий:</translation>
    </message>
    <message>
        <source>Key Size (in Bits):</source>
        <translation>Длина ключа (бит):</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Repeat Password:</source>
        <translation>Повторите пароль:</translation>
    </message>
    <message>
        <source>Expiration Date:</source>
        <translation>Срок действия:</translation>
    </message>
    <message>
        <source>Never Expire</source>
        <translation>Бессрочный</translation>
    </message>
    <message>
        <source>Password Strength:
Weak -&gt; Strong</source>
        <translation>Надёжность пароля:
слабый -&gt; надёжный</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Алгоритм:</translation>
    </message>
    <message>
        <source>Curve 25519 (recommended)</source>
        <translation>Curve 25519 (рекомендуется)</translation>
    </message>
    <message>
        <source>RSA</source>
        <translation>RSA</translation>
    </message>
    <message>
        <source>DSA and ElGamal (old)</source>
        <translation>DSA и ElGamal (устаревший)</translation>
    </message>
    <message>
        <source>Password Strength</source>
        <translation>Надёжность пароля</translation>
    </message>
    <message>
        <source>You have entered no password. The secret key will be stored without protection: anyone who gets a copy of it can use it.

Generate the key without a password?</source>
        <translation>Вы не ввели пароль. Закрытый ключ будет храниться без защиты: любой, кто получит его копию, сможет им воспользоваться.

Создать ключ без пароля?</translation>
    </message>
</context>
<context>
    <name>KeyHint</name>
    <message>
        <source>There are no keys yet. Generate a key pair of your own to receive encrypted messages, and import the public keys of the people you write to.</source>
        <translation>Ключей пока нет. Создайте собственную пару ключей, чтобы получать зашифрованные сообщения, и импортируйте открытые ключи тех, кому вы пишете.</translation>
    </message>
    <message>
        <source>&amp;Generate Key Pair</source>
        <translation>&amp;Создать пару ключей</translation>
    </message>
    <message>
        <source>&amp;Import Key</source>
        <translation>&amp;Импортировать ключ</translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Search by name, e-mail or key ID</source>
        <translation>Поиск по имени, адресу эл. почты или ID ключа</translation>
    </message>
    <message>
        <source>Key ID</source>
        <translation>ID ключа</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Действителен до</translation>
    </message>
</context>
<context>
    <name>KeyMgmt</name>
    <message>
        <source>Key Management</source>
        <translation>Управление ключами</translation>
    </message>
    <message>
        <source>&amp;Close Key Management</source>
        <translation>&amp;Закрыть управление ключами</translation>
    </message>
    <message>
        <source>Close Key Management</source>
        <translation>Закрыть управление ключами</translation>
    </message>
    <message>
        <source>Import From &amp;File</source>
        <translation>Импорт из &amp;файла</translation>
    </message>
    <message>
        <source>Import New Key From File</source>
        <translation>Импортировать новый ключ из файла</translation>
    </message>
    <message>
        <source>Import From &amp;Clipboard</source>
        <translation>Импорт из &amp;буфера обмена</translation>
    </message>
    <message>
        <source>Import New Key From Clipboard</source>
        <translation>Импортировать новый ключ из буфера обмена</translation>
    </message>
    <message>
        <source>Export To &amp;Clipboard</source>
        <translation>Экспорт в буфер &amp;обмена</translation>
    </message>
    <message>
        <source>Export Selected Key(s) To Clipboard</source>
        <translation>Экспортировать выбранные ключи в буфер обмена</translation>
    </message>
    <message>
        <source>Export To &amp;File</source>
        <translation>Экспорт в ф&amp;айл</translation>
    </message>
    <message>
        <source>Export Selected Key(s) To File</source>
        <translation>Экспортировать выбранные ключи в файл</translation>
    </message>
    <message>
        <source>Delete Selected Key(s)</source>
        <translation>Удалить выбранные ключи</translation>
    </message>
    <message>
        <source>Delete the selected keys</source>
        <translation>Удалить выбранные ключи</translation>
    </message>
    <message>
        <source>Delete Checked Key(s)</source>
        <translation>Удалить отмеченные ключи</translation>
    </message>
    <message>
        <source>Delete the checked keys</source>
        <translation>Удалить отмеченные ключи</translation>
    </message>
    <message>
        <source>Generate Key</source>
        <translation>Создать ключ</translation>
    </message>
    <message>
        <source>Generate New Key</source>
        <translation>Создать новую пару ключей</translation>
    </message>
    <message>
        <source>Show Key Details</source>
        <translation>Свойства ключа</translation>
    </message>
    <message>
        <source>Show Details for this Key</source>
        <translation>Показать свойства этого ключа</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Key</source>
        <translation>&amp;Ключ</translation>
    </message>
    <message>
        <source>Crypt</source>
        <translation>Шифрование</translation>
    </message>
    <message>
        <source>Change Expir&amp;y Date...</source>
        <translation>Изменить &amp;срок действия...</translation>
    </message>
    <message>
        <source>Change the expiry date of the selected key pair</source>
        <translation>Изменить срок действия выбранной пары ключей</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Quit Program</source>
        <translation>Выйти из программы</translation>
    </message>
    <message>
        <source>Add &amp;User ID...</source>
        <translation>&amp;Добавить ID пользователя...</translation>
    </message>
    <message>
        <source>Add a user id to the selected key pair</source>
        <translation>Добавить ID пользователя к выбранной паре ключей</translation>
    </message>
    <message>
        <source>Add Su&amp;bkey...</source>
        <translation>Добавить &amp;подключ...</translation>
    </message>
    <message>
        <source>Add an encryption or signing subkey to the selected key pair</source>
        <translation>Добавить подключ для шифрования или подписи к выбранной паре ключей</translation>
    </message>
    <message>
        <source>Change Pass&amp;word...</source>
        <translation>Сменить па&amp;роль...</translation>
    </message>
    <message>
        <source>Change the password of the selected key pair</source>
        <translation>Сменить пароль выбранной пары ключей</translation>
    </message>
    <message>
        <source>Re&amp;voke Key...</source>
        <translation>Ото&amp;звать ключ...</translation>
    </message>
    <message>
        <source>Revoke the selected key pair</source>
        <translation>Отозвать выбранную пару ключей</translation>
    </message>
    <message>
        <source>Export &amp;Revocation Certificate...</source>
        <translation>Экспорт сертификата о&amp;тзыва...</translation>
    </message>
    <message>
        <source>Save the revocation certificate of the selected key pair to a file</source>
        <translation>Сохранить сертификат отзыва выбранной пары ключей в файл</translation>
    </message>
    <message>
        <source>Cer&amp;tify Key...</source>
        <translation>За&amp;верить ключ...</translation>
    </message>
    <message>
        <source>Compare the selected key&apos;s fingerprint with its owner and certify the key</source>
        <translation>Сверить отпечаток выбранного ключа с его владельцем и заверить ключ</translation>
    </message>
    <message>
        <source>Revoke C&amp;ertification...</source>
        <translation>Отозвать завер&amp;ение...</translation>
    </message>
    <message>
        <source>Withdraw your certification of the selected key</source>
        <translation>Отозвать ваше заверение выбранного ключа</translation>
    </message>
    <message>
        <source>&amp;Look Up on Key Server...</source>
        <translation>&amp;Найти на сервере ключей...</translation>
    </message>
    <message>
        <source>Find keys on the key server and import them</source>
        <translation>Найти ключи на сервере ключей и импортировать их</translation>
    </message>
    <message>
        <source>Refresh &amp;Keys from Key Server</source>
        <translation>Обнов&amp;ить с сервера ключей</translation>
    </message>
    <message>
        <source>Fetch the selected keys (or all) again, with their revocations and new expiry dates</source>
        <translation>Заново получить выбранные (или все) ключи вместе с их отзывами и новыми сроками действия</translation>
    </message>
    <message>
        <source>Send to Key &amp;Server...</source>
        <translation>Отправит&amp;ь на сервер ключей...</translation>
    </message>
    <message>
        <source>Publish the selected own public key on the key server</source>
        <translation>Опубликовать выбранный собственный открытый ключ на сервере ключей</translation>
    </message>
</context>
<context>
    <name>KeyParameters</name>
    <message>
        <source>  Name must not be empty.  
</source>
        <translation>  Имя не должно быть пустым.  
</translation>
    </message>
    <message>
        <source>  Name, E-Mail Address, Comment and Password must not contain line breaks.  
</source>
        <translation>  Имя, адрес эл. почты, комментарий и пароль не должны содержать переносов строк.  
</translation>
    </message>
    <message>
        <source>  Name, E-Mail Address and Comment must not contain control characters.  
</source>
        <translation>  Имя, адрес эл. почты и комментарий не должны содержать управляющих символов.  
</translation>
    </message>
    <message>
        <source>  Name, E-Mail Address and Comment must not begin or end with a space.  
</source>
        <translation>  Имя, адрес эл. почты и комментарий не должны начинаться или заканчиваться пробелом.  
</translation>
    </message>
    <message>
        <source>  Name and Comment must not contain the characters &lt; &gt; ( ).  
</source>
        <translation>  Имя и комментарий не должны содержать символов &lt; &gt; ( ).  
</translation>
    </message>
    <message>
        <source>  The e-mail address must look like name@example.org.  
</source>
        <translation>  Адрес эл. почты должен иметь вид name@example.org.  
</translation>
    </message>
    <message>
        <source>  Password and Repeat don&apos;t match.  </source>
        <translation>  Пароль и его повтор не совпадают.  </translation>
    </message>
</context>
<context>
    <name>KeyServerDialog</name>
    <message>
        <source>Look Up on Key Server</source>
        <translation>Найти на сервере ключей</translation>
    </message>
    <message>
        <source>Key server: %1</source>
        <translation>Сервер ключей: %1</translation>
    </message>
    <message>
        <source>Name, mail address, key ID or fingerprint</source>
        <translation>Имя, адрес почты, ID ключа или отпечаток</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Искать</translation>
    </message>
    <message>
        <source>User IDs</source>
        <translation>ID пользователя</translation>
    </message>
    <message>
        <source>Key ID</source>
        <translation>ID ключа</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Алгоритм</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>The program asks the key server only when you search.</source>
        <translation>Программа обращается к серверу ключей, только когда вы ищете.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Импортировать</translation>
    </message>
    <message>
        <source>Asking %1...</source>
        <translation>Запрос к %1...</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Остановить</translation>
    </message>
    <message>
        <source>The search was stopped.</source>
        <translation>Поиск остановлен.</translation>
    </message>
    <message>
        <source>The key server found more than %1 keys; the first %1 are shown. Search for something more precise.</source>
        <translation>Сервер ключей нашёл больше %1 ключей; показаны первые %1. Уточните запрос.</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) found. Select the keys to import.</source>
        <translation>
            <numerusform>Найден %n ключ. Выберите ключи для импорта.</numerusform>
            <numerusform>Найдено %n ключа. Выберите ключи для импорта.</numerusform>
            <numerusform>Найдено %n ключей. Выберите ключи для импорта.</numerusform>
        </translation>
    </message>
    <message>
        <source>revoked</source>
        <translation>отозван</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>просрочен</translation>
    </message>
</context>
<context>
    <name>KeyServerReport</name>
    <message>
        <source>Revoked: %1. It can no longer be used.</source>
        <translation>Отозван: %1. Его больше нельзя использовать.</translation>
    </message>
    <message>
        <source>New expiry date of %1: %2</source>
        <translation>Новый срок действия %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n new subkey(s).</source>
        <translation>
            <numerusform>У %1 %n новый подключ.</numerusform>
            <numerusform>У %1 %n новых подключа.</numerusform>
            <numerusform>У %1 %n новых подключей.</numerusform>
        </translation>
    </message>
    <message>
        <source>The key server has nothing new for these keys.</source>
        <translation>На сервере ключей нет ничего нового для этих ключей.</translation>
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
        <translation>Этот ключ отозван.</translation>
    </message>
    <message>
        <source>This key has expired.</source>
        <translation>Срок действия этого ключа истёк.</translation>
    </message>
    <message>
        <source>This key has been disabled.</source>
        <translation>Этот ключ отключён.</translation>
    </message>
    <message>
        <source>This key is invalid.</source>
        <translation>Этот ключ недействителен.</translation>
    </message>
    <message>
        <source>This key has no usable encryption subkey.</source>
        <translation>У этого ключа нет пригодного подключа для шифрования.</translation>
    </message>
    <message>
        <source>revoked</source>
        <translation>отозван</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>просрочен</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>отключён</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>недействителен</translation>
    </message>
    <message>
        <source>cannot encrypt</source>
        <translation>шифрование невозможно</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>действителен</translation>
    </message>
    <message>
        <source>never</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>%1 (soon)</source>
        <translation>%1 (скоро)</translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>ID ключа: %1</translation>
    </message>
    <message>
        <source>This key expires on %1.</source>
        <translation>Срок действия этого ключа истекает %1.</translation>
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
        <translation>Получение ключей с %1...</translation>
    </message>
    <message>
        <source>Look Up on Key Server</source>
        <translation>Найти на сервере ключей</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) imported or changed</source>
        <translation>
            <numerusform>%n ключ импортирован или изменён</numerusform>
            <numerusform>%n ключа импортированы или изменены</numerusform>
            <numerusform>%n ключей импортированы или изменены</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OwnerTrustBox</name>
    <message>
        <source>How carefully the owner of this key checks other people&apos;s keys before certifying them</source>
        <translation>Насколько тщательно владелец этого ключа проверяет чужие ключи, прежде чем их заверить</translation>
    </message>
    <message>
        <source>&amp;Set Owner Trust</source>
        <translation>&amp;Установить доверие</translation>
    </message>
    <message>
        <source>How carefully the owner of this key checks other people&apos;s keys before certifying them:
%1</source>
        <translation>Насколько тщательно владелец этого ключа проверяет чужие ключи, прежде чем их заверить:
%1</translation>
    </message>
</context>
<context>
    <name>OwnerTrustCommand</name>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>marginal</source>
        <translation>частичное</translation>
    </message>
    <message>
        <source>full</source>
        <translation>полное</translation>
    </message>
    <message>
        <source>ultimate</source>
        <translation>абсолютное</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>Certifications by this key&apos;s owner make no key valid.</source>
        <translation>Заверения владельца этого ключа не делают ключи действительными.</translation>
    </message>
    <message>
        <source>Certifications by this key&apos;s owner count in part: those of three such owners make a key valid.</source>
        <translation>Заверения владельца этого ключа учитываются частично: заверения трёх таких владельцев делают ключ действительным.</translation>
    </message>
    <message>
        <source>A certification by this key&apos;s owner makes a key valid, as one of your own does.</source>
        <translation>Заверение владельца этого ключа делает ключ действительным, как и ваше собственное.</translation>
    </message>
    <message>
        <source>Your own key: every key it certifies is valid, and your signatures show as certified.</source>
        <translation>Ваш собственный ключ: каждый заверенный им ключ действителен, а ваши подписи считаются заверенными.</translation>
    </message>
    <message>
        <source>You have not said how carefully this key&apos;s owner checks keys: their certifications count for nothing.</source>
        <translation>Вы не указали, насколько тщательно владелец этого ключа проверяет ключи: его заверения не учитываются.</translation>
    </message>
    <message>
        <source>Setting the owner trust...</source>
        <translation>Установка доверия...</translation>
    </message>
    <message>
        <source>Owner Trust</source>
        <translation>Доверие к владельцу</translation>
    </message>
    <message>
        <source>The owner trust of %1 could not be set:
%2</source>
        <translation>Не удалось установить доверие к владельцу %1:
%2</translation>
    </message>
    <message>
        <source>The owner trust of %1 is now &quot;%2&quot;.</source>
        <translation>Доверие к владельцу %1 теперь: «%2».</translation>
    </message>
</context>
<context>
    <name>PassphraseChangeCommand</name>
    <message>
        <source>Change Password</source>
        <translation>Смена пароля</translation>
    </message>
    <message>
        <source>Changing the password...</source>
        <translation>Смена пароля...</translation>
    </message>
    <message>
        <source>The password could not be changed:</source>
        <translation>Не удалось сменить пароль:</translation>
    </message>
    <message>
        <source>The password has been changed.</source>
        <translation>Пароль изменён.</translation>
    </message>
</context>
<context>
    <name>PassphraseEncryptCommand</name>
    <message>
        <source>Encrypting...</source>
        <translation>Шифрование...</translation>
    </message>
</context>
<context>
    <name>PassphrasePrompt</name>
    <message>
        <source>Wrong password.</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>The message is encrypted with a password, not for a key.</source>
        <translation>Сообщение зашифровано паролем, а не для ключа.</translation>
    </message>
    <message>
        <source>Enter the password to decrypt it:</source>
        <translation>Введите пароль, чтобы расшифровать его:</translation>
    </message>
    <message>
        <source>Enter the password of this key to decrypt the message:</source>
        <translation>Введите пароль этого ключа, чтобы расшифровать сообщение:</translation>
    </message>
    <message>
        <source>Enter the password of this key to export its secret key:</source>
        <translation>Введите пароль этого ключа, чтобы экспортировать закрытый ключ:</translation>
    </message>
    <message>
        <source>Enter the password of this key:</source>
        <translation>Введите пароль этого ключа:</translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>ID ключа: %1</translation>
    </message>
    <message>
        <source>Key ID: %1 (subkey %2)</source>
        <translation>ID ключа: %1 (подключ %2)</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Ввод пароля</translation>
    </message>
    <message>
        <source>Enter the password of this key to sign the message:</source>
        <translation>Введите пароль этого ключа, чтобы подписать сообщение:</translation>
    </message>
    <message>
        <source>Enter the password of this key to change its expiry date:</source>
        <translation>Введите пароль этого ключа, чтобы изменить срок его действия:</translation>
    </message>
    <message>
        <source>Choose a password for the message. Whoever knows it can decrypt the message:</source>
        <translation>Выберите пароль для сообщения. Любой, кто его знает, сможет расшифровать сообщение:</translation>
    </message>
    <message>
        <source>Enter the same password again:</source>
        <translation>Введите тот же пароль ещё раз:</translation>
    </message>
    <message>
        <source>The password is empty: a message sealed with an empty password is open to anybody. Choose a password.</source>
        <translation>Пароль пуст: сообщение, зашифрованное пустым паролем, открыто всем. Выберите пароль.</translation>
    </message>
    <message>
        <source>The two passwords differ. Enter the password again, twice the same.</source>
        <translation>Два пароля различаются. Введите пароль снова, дважды одинаково.</translation>
    </message>
    <message>
        <source>Enter the password of this key to change it:</source>
        <translation>Введите пароль этого ключа, чтобы изменить его:</translation>
    </message>
    <message>
        <source>Enter the password of this key to revoke it:</source>
        <translation>Введите пароль этого ключа, чтобы отозвать его:</translation>
    </message>
    <message>
        <source>Enter the current password of this key:</source>
        <translation>Введите текущий пароль этого ключа:</translation>
    </message>
    <message>
        <source>Enter the new password for this key:</source>
        <translation>Введите новый пароль для этого ключа:</translation>
    </message>
    <message>
        <source>Repeat the new password:</source>
        <translation>Повторите новый пароль:</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Два пароля не совпадают.</translation>
    </message>
    <message>
        <source>The password must not contain line breaks.</source>
        <translation>Пароль не должен содержать переводов строки.</translation>
    </message>
    <message>
        <source>You have entered no password. The secret key will be stored without protection: anyone who gets a copy of it can use it.

Store the key without a password?</source>
        <translation>Вы не ввели пароль. Секретный ключ будет храниться без защиты: любой, кто получит его копию, сможет им пользоваться.

Хранить ключ без пароля?</translation>
    </message>
    <message>
        <source>Enter the password of this key to certify the other key:</source>
        <translation>Введите пароль этого ключа, чтобы заверить другой ключ:</translation>
    </message>
</context>
<context>
    <name>PlainBox</name>
    <message>
        <source>%1 more lines follow: Show Details lists the whole text.</source>
        <translation>Дальше ещё строк: %1. Кнопка «Показать подробности» показывает весь текст.</translation>
    </message>
</context>
<context>
    <name>PublishCommand</name>
    <message>
        <source>Send to Key Server</source>
        <translation>Отправить на сервер ключей</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Ни один ключ не выбран: сначала выберите ключ в списке.</translation>
    </message>
    <message>
        <source>Only an own key can be sent to the key server.</source>
        <translation>На сервер ключей можно отправить только собственный ключ.</translation>
    </message>
    <message>
        <source>Publish the public key %1 on %2?

Publishing cannot be undone: key servers keep a key and pass it on to each other, and it cannot be removed from them again. Anyone can then find its user ids and mail addresses.</source>
        <translation>Опубликовать открытый ключ %1 на %2?

Публикацию нельзя отменить: серверы ключей хранят ключ и передают его друг другу, удалить его оттуда уже нельзя. Любой сможет найти его идентификаторы пользователя и адреса почты.</translation>
    </message>
    <message>
        <source>Sending the key to %1...</source>
        <translation>Отправка ключа на %1...</translation>
    </message>
    <message>
        <source>The key was not sent:
%1</source>
        <translation>Ключ не отправлен:
%1</translation>
    </message>
    <message>
        <source>The key %1 has been sent to %2.</source>
        <translation>Ключ %1 отправлен на %2.</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Не обычный файл</translation>
    </message>
</context>
<context>
    <name>RecheckCommand</name>
    <message>
        <source>Verifying...</source>
        <translation>Проверка...</translation>
    </message>
</context>
<context>
    <name>RefreshCommand</name>
    <message>
        <source>Refresh Keys from Key Server</source>
        <translation>Обновить с сервера ключей</translation>
    </message>
    <message>
        <source>The key database holds no key to refresh.</source>
        <translation>В базе ключей нет ключей для обновления.</translation>
    </message>
    <message numerus="yes">
        <source>No key is selected. Refresh all %n key(s) from %1?</source>
        <translation>
            <numerusform>Ни один ключ не выбран. Обновить %n ключ с %1?</numerusform>
            <numerusform>Ни один ключ не выбран. Обновить все %n ключа с %1?</numerusform>
            <numerusform>Ни один ключ не выбран. Обновить все %n ключей с %1?</numerusform>
        </translation>
    </message>
    <message>
        <source>Refreshing keys from %1...</source>
        <translation>Обновление ключей с %1...</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) changed</source>
        <translation>
            <numerusform>Изменён %n ключ</numerusform>
            <numerusform>Изменено %n ключа</numerusform>
            <numerusform>Изменено %n ключей</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RevocationExportCommand</name>
    <message>
        <source>Export Revocation Certificate</source>
        <translation>Экспорт сертификата отзыва</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Ни один ключ не выбран: сначала выберите ключ в списке.</translation>
    </message>
    <message>
        <source>No revocation certificate is stored for this key. GnuPG stores one only for the keys generated in this key database.</source>
        <translation>Для этого ключа сертификат отзыва не сохранён. GnuPG сохраняет его только для ключей, созданных в этой базе ключей.</translation>
    </message>
    <message>
        <source>The revocation certificate cannot be read:
%1</source>
        <translation>Не удаётся прочитать сертификат отзыва:
%1</translation>
    </message>
    <message>
        <source>Revocation Certificates</source>
        <translation>Сертификаты отзыва</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Не удаётся записать файл %1:
%2.</translation>
    </message>
    <message>
        <source>The revocation certificate has been saved to %1.

Importing this file revokes your key, for good, for anyone who imports it: keep it where only you can reach it, apart from your secret key. Use it when the secret key is lost or stolen.

A colon before its first line of dashes keeps the file from being imported by accident. To revoke the key with it, remove that colon in a text editor and import the file.</source>
        <translation>Сертификат отзыва сохранён в %1.

Импорт этого файла навсегда отзывает ваш ключ у любого, кто его импортирует: храните его там, куда можете попасть только вы, отдельно от секретного ключа. Используйте его, если секретный ключ потерян или украден.

Двоеточие перед первой строкой с дефисами не даёт импортировать файл случайно. Чтобы отозвать ключ с его помощью, удалите это двоеточие в текстовом редакторе и импортируйте файл.</translation>
    </message>
    <message>
        <source>The revocation certificate has been exported.</source>
        <translation>Сертификат отзыва экспортирован.</translation>
    </message>
</context>
<context>
    <name>RevokeCertificationCommand</name>
    <message>
        <source>Revoke Certification</source>
        <translation>Отозвать заверение</translation>
    </message>
    <message>
        <source>No key is selected: select one in the list first.</source>
        <translation>Ни один ключ не выбран: сначала выберите ключ в списке.</translation>
    </message>
    <message>
        <source>Reading the certifications...</source>
        <translation>Чтение заверений...</translation>
    </message>
    <message>
        <source>%1 carries no certification of yours.</source>
        <translation>На %1 нет ваших заверений.</translation>
    </message>
    <message>
        <source>The certifications of %1 cannot be read:
%2</source>
        <translation>Не удаётся прочитать заверения %1:
%2</translation>
    </message>
    <message numerus="yes">
        <source>%n certification(s) revoked.</source>
        <translation>
            <numerusform>%n заверение отозвано.</numerusform>
            <numerusform>%n заверения отозваны.</numerusform>
            <numerusform>%n заверений отозваны.</numerusform>
        </translation>
    </message>
    <message>
        <source>Revoking the certification...</source>
        <translation>Отзыв заверения...</translation>
    </message>
    <message>
        <source>The certification could not be revoked:
%1</source>
        <translation>Не удалось отозвать заверение:
%1</translation>
    </message>
</context>
<context>
    <name>RevokeCertificationDialog</name>
    <message>
        <source>Revoke Certification</source>
        <translation>Отозвать заверение</translation>
    </message>
    <message>
        <source>Withdraw your certification of these user IDs of %1? A revoked certification cannot be taken back: certify the key again if you change your mind. Others learn of it once you publish or pass on the key again.</source>
        <translation>Отозвать ваше заверение этих идентификаторов пользователя %1? Отзыв нельзя отменить: если передумаете, заверьте ключ снова. Другие узнают об этом, когда вы снова опубликуете или передадите ключ.</translation>
    </message>
    <message>
        <source>exportable</source>
        <translation>экспортируемое</translation>
    </message>
    <message>
        <source>local</source>
        <translation>локальное</translation>
    </message>
    <message>
        <source>%1
certified by %2 on %3 (%4)</source>
        <translation>%1
заверено %2, %3 (%4)</translation>
    </message>
    <message>
        <source>&amp;Revoke</source>
        <translation>&amp;Отозвать</translation>
    </message>
</context>
<context>
    <name>RevokeKeyCommand</name>
    <message>
        <source>Revoke Key</source>
        <translation>Отзыв ключа</translation>
    </message>
    <message>
        <source>Revoking the key...</source>
        <translation>Отзыв ключа...</translation>
    </message>
    <message>
        <source>The key could not be revoked:</source>
        <translation>Не удалось отозвать ключ:</translation>
    </message>
    <message>
        <source>The key has been revoked.</source>
        <translation>Ключ отозван.</translation>
    </message>
    <message>
        <source>The key %1 has been revoked in this key database.

Nothing has been published. To let others know, export the key (Export To File or Export To Clipboard) and send it to them, or to a key server.</source>
        <translation>Ключ %1 отозван в этой базе ключей.

Ничего не опубликовано. Чтобы другие узнали об этом, экспортируйте ключ (Экспорт в файл или Экспорт в буфер обмена) и отправьте его им или на сервер ключей.</translation>
    </message>
</context>
<context>
    <name>RevokeKeyDialog</name>
    <message>
        <source>Revoke Key</source>
        <translation>Отзыв ключа</translation>
    </message>
    <message>
        <source>Key: %1
Key ID: %2</source>
        <translation>Ключ: %1
ID ключа: %2</translation>
    </message>
    <message>
        <source>A revoked key cannot be used again: this cannot be undone. Nobody can encrypt to it any more, and its signatures no longer count as valid.

The revocation is made in this key database only. Others learn of it when you export the key afterwards and send it to them, or to a key server.</source>
        <translation>Отозванный ключ нельзя использовать снова: это необратимо. Никто больше не сможет шифровать для него, а его подписи больше не считаются действительными.

Отзыв выполняется только в этой базе ключей. Другие узнают о нём, когда вы затем экспортируете ключ и отправите его им или на сервер ключей.</translation>
    </message>
    <message>
        <source>No reason given</source>
        <translation>Причина не указана</translation>
    </message>
    <message>
        <source>The key has been compromised</source>
        <translation>Ключ скомпрометирован</translation>
    </message>
    <message>
        <source>The key has been replaced by a new one</source>
        <translation>Ключ заменён новым</translation>
    </message>
    <message>
        <source>The key is no longer used</source>
        <translation>Ключ больше не используется</translation>
    </message>
    <message>
        <source>&amp;Reason:</source>
        <translation>&amp;Причина:</translation>
    </message>
    <message>
        <source>&amp;Description (optional):</source>
        <translation>&amp;Описание (необязательно):</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Файл больше %1 МиБ.</translation>
    </message>
    <message>
        <source>The file is a link</source>
        <translation>Файл является ссылкой</translation>
    </message>
</context>
<context>
    <name>SecretExportCommand</name>
    <message>
        <source>Export Private Key</source>
        <translation>Экспортировать закрытый ключ</translation>
    </message>
    <message>
        <source>You are about to export your private key.
This is NOT your public key, so don&apos;t give it away.
Make sure you keep it safe.</source>
        <translation>Вы собираетесь экспортировать свой закрытый ключ.
Это НЕ открытый ключ, поэтому никому его не передавайте.
Храните его в надёжном месте.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Экспорт...</translation>
    </message>
    <message>
        <source>The private key could not be exported.
No file has been written.</source>
        <translation>Не удалось экспортировать закрытый ключ.
Файл не был записан.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Не удаётся записать файл %1:
%2.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Icon Size</source>
        <translation>Размер значков</translation>
    </message>
    <message>
        <source>small</source>
        <translation>маленькие</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>средние</translation>
    </message>
    <message>
        <source>large</source>
        <translation>большие</translation>
    </message>
    <message>
        <source>Icon Style</source>
        <translation>Вид кнопок</translation>
    </message>
    <message>
        <source>just text</source>
        <translation>только текст</translation>
    </message>
    <message>
        <source>just icons</source>
        <translation>только значки</translation>
    </message>
    <message>
        <source>text and icons</source>
        <translation>текст и значки</translation>
    </message>
    <message>
        <source>Window State</source>
        <translation>Состояние окна</translation>
    </message>
    <message>
        <source>Save window size and position on exit.</source>
        <translation>Сохранять размер и положение окна при выходе.</translation>
    </message>
    <message>
        <source>Save Checked Keys</source>
        <translation>Отмеченные ключи</translation>
    </message>
    <message>
        <source>Save the checked keys on exit and check them again at the next start.</source>
        <translation>Запоминать отмеченные ключи при выходе и снова отмечать их при следующем запуске.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>A change of language takes effect at the next start of the program.</source>
        <translation>Новый язык будет применён после перезапуска программы.</translation>
    </message>
    <message>
        <source>Try to split attachments from PGP/MIME encrypted messages.</source>
        <translation>Пытаться отделять вложения от сообщений, зашифрованных в формате PGP/MIME.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Signing</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Sign with:</source>
        <translation>Подписывать ключом:</translation>
    </message>
    <message>
        <source>Also encrypt to my own key, so that I can read my messages again.</source>
        <translation>Также шифровать для моего ключа, чтобы свои сообщения можно было прочитать и потом.</translation>
    </message>
    <message>
        <source>PGP/MIME Messages</source>
        <translation>Сообщения PGP/MIME</translation>
    </message>
    <message>
        <source> min</source>
        <translation> мин</translation>
    </message>
    <message>
        <source>Never keep them</source>
        <translation>Никогда не хранить</translation>
    </message>
    <message>
        <source>Forget passphrases after:</source>
        <translation>Забывать парольные фразы через:</translation>
    </message>
    <message>
        <source>Warn before encrypting to a key that is not certified.</source>
        <translation>Предупреждать перед шифрованием для незаверенного ключа.</translation>
    </message>
    <message>
        <source>Key Server</source>
        <translation>Сервер ключей</translation>
    </message>
    <message>
        <source>Contacted only by the key server commands, never by itself.</source>
        <translation>Используется только командами сервера ключей, никогда сам по себе.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no key server address. Enter one such as hkps://keys.openpgp.org, or leave the field empty for that one.</source>
        <translation>«%1» — это не адрес сервера ключей. Введите адрес вроде hkps://keys.openpgp.org или оставьте поле пустым, чтобы использовать его.</translation>
    </message>
</context>
<context>
    <name>SignCommand</name>
    <message>
        <source>Signing...</source>
        <translation>Подписание...</translation>
    </message>
    <message>
        <source>Error signing</source>
        <translation>Ошибка подписания</translation>
    </message>
</context>
<context>
    <name>SignatureBar</name>
    <message>
        <source>a key without a user id</source>
        <translation>ключ без ID пользователя</translation>
    </message>
    <message>
        <source>at an unknown time</source>
        <translation>в неизвестное время</translation>
    </message>
    <message>
        <source>Import Key From Clipboard</source>
        <translation>Импортировать ключ из буфера обмена</translation>
    </message>
    <message>
        <source>Import Key From File...</source>
        <translation>Импортировать ключ из файла...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Hide the signature check</source>
        <translation>Скрыть результат проверки подписи</translation>
    </message>
    <message>
        <source>Good signature from %1, key ID %2, signed %3</source>
        <translation>Верная подпись: %1, ID ключа %2, подписано %3</translation>
    </message>
    <message>
        <source>Bad signature from %1, key ID %2: the text was changed after it was signed</source>
        <translation>Неверная подпись: %1, ID ключа %2: текст был изменён после подписания</translation>
    </message>
    <message>
        <source>Bad signature from %1, key ID %2: the file was changed after it was signed</source>
        <translation>Неверная подпись: %1, ID ключа %2: файл был изменён после подписания</translation>
    </message>
    <message>
        <source>Signed by a key that is not in the key database, key ID %1, signed %2: import the key to check the signature</source>
        <translation>Подпись ключом, которого нет в базе ключей, ID ключа %1, подписано %2: импортируйте ключ, чтобы проверить подпись</translation>
    </message>
    <message>
        <source>Signature from %1, key ID %2, signed %3, by a key that has expired</source>
        <translation>Подпись: %1, ID ключа %2, подписано %3 ключом, срок действия которого истёк</translation>
    </message>
    <message>
        <source>Signature from %1, key ID %2, signed %3, by a key that has been revoked</source>
        <translation>Подпись: %1, ID ключа %2, подписано %3 ключом, который был отозван</translation>
    </message>
    <message>
        <source>Expired signature from %1, key ID %2, signed %3</source>
        <translation>Просроченная подпись: %1, ID ключа %2, подписано %3</translation>
    </message>
    <message>
        <source>The signature of key ID %1 could not be checked: %2</source>
        <translation>Не удалось проверить подпись ключа с ID %1: %2</translation>
    </message>
    <message>
        <source>The message is not signed.</source>
        <translation>Сообщение не подписано.</translation>
    </message>
    <message>
        <source>The file is not signed.</source>
        <translation>Файл не подписан.</translation>
    </message>
    <message>
        <source>The signature of key ID %1 could not be checked: it was made with MD5, a broken hash algorithm whose signatures GnuPG rejects</source>
        <translation>Не удалось проверить подпись ключа с ID %1: она сделана с MD5 — взломанным алгоритмом хеширования, подписи с которым GnuPG отвергает</translation>
    </message>
    <message>
        <source>The signature uses %1, a weak hash algorithm: a forger may have made a text with the same signature.</source>
        <translation>Подпись использует %1 — слабый алгоритм хеширования: злоумышленник мог создать текст с той же подписью.</translation>
    </message>
    <message>
        <source>Good signature from %1, key ID %2, signed %3; the key is not certified: no user id of it is confirmed, and nothing says that it belongs to this person. Fingerprint: %4</source>
        <translation>Верная подпись от %1, ID ключа %2, подписано %3; ключ не заверен: ни один его идентификатор пользователя не подтверждён, и ничто не говорит, что он принадлежит этому человеку. Отпечаток: %4</translation>
    </message>
    <message>
        <source>Certify...</source>
        <translation>Заверить...</translation>
    </message>
    <message>
        <source>Compare the key&apos;s fingerprint with its owner and certify the key</source>
        <translation>Сверить отпечаток ключа с его владельцем и заверить ключ</translation>
    </message>
    <message>
        <source>Look Up on Key Server</source>
        <translation>Найти на сервере ключей</translation>
    </message>
</context>
<context>
    <name>SignerBox</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>SubkeyCommand</name>
    <message>
        <source>Add Subkey</source>
        <translation>Добавление подключа</translation>
    </message>
    <message>
        <source>Change Subkey Expiry Date</source>
        <translation>Изменение срока действия подключа</translation>
    </message>
    <message>
        <source>Adding the subkey...</source>
        <translation>Добавление подключа...</translation>
    </message>
    <message>
        <source>The subkey could not be added:</source>
        <translation>Не удалось добавить подключ:</translation>
    </message>
    <message>
        <source>The subkey has been added.</source>
        <translation>Подключ добавлен.</translation>
    </message>
    <message>
        <source>No subkey is selected: select one in the list first.</source>
        <translation>Ни один подключ не выбран: сначала выберите подключ в списке.</translation>
    </message>
    <message>
        <source>Changing the expiry date...</source>
        <translation>Изменение срока действия...</translation>
    </message>
    <message>
        <source>The expiry date could not be changed:</source>
        <translation>Не удалось изменить срок действия:</translation>
    </message>
    <message>
        <source>The expiry date has been changed.</source>
        <translation>Срок действия изменён.</translation>
    </message>
</context>
<context>
    <name>SubkeyDialog</name>
    <message>
        <source>Add Subkey</source>
        <translation>Добавление подключа</translation>
    </message>
    <message>
        <source>Key: %1
Key ID: %2</source>
        <translation>Ключ: %1
ID ключа: %2</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Шифрование</translation>
    </message>
    <message>
        <source>Signing</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Curve 25519 (recommended)</source>
        <translation>Curve 25519 (рекомендуется)</translation>
    </message>
    <message>
        <source>RSA 3072</source>
        <translation>RSA 3072</translation>
    </message>
    <message>
        <source>Never Expire</source>
        <translation>Бессрочный</translation>
    </message>
    <message>
        <source>Used for:</source>
        <translation>Используется для:</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Алгоритм:</translation>
    </message>
    <message>
        <source>Expiration Date:</source>
        <translation>Срок действия:</translation>
    </message>
</context>
<context>
    <name>UncertifiedWarning</name>
    <message>
        <source>Keys Not Certified</source>
        <translation>Ключи не заверены</translation>
    </message>
    <message>
        <source>These keys are not certified: nothing confirms that they belong to the people they name, and whoever made such a key can read the message.

%1</source>
        <translation>Эти ключи не заверены: ничто не подтверждает, что они принадлежат указанным в них людям, и тот, кто создал такой ключ, сможет прочитать сообщение.

%1</translation>
    </message>
    <message>
        <source>Compare each key&apos;s fingerprint with its owner and certify it, or encrypt anyway if you are sure.</source>
        <translation>Сверьте отпечаток каждого ключа с его владельцем и заверьте ключ или зашифруйте всё равно, если уверены.</translation>
    </message>
    <message>
        <source>&amp;Certify...</source>
        <translation>&amp;Заверить...</translation>
    </message>
    <message>
        <source>&amp;Encrypt Anyway</source>
        <translation>&amp;Всё равно зашифровать</translation>
    </message>
</context>
<context>
    <name>UserIdCommand</name>
    <message>
        <source>Add User ID</source>
        <translation>Добавление ID пользователя</translation>
    </message>
    <message>
        <source>Revoke User ID</source>
        <translation>Отзыв ID пользователя</translation>
    </message>
    <message>
        <source>Make Primary User ID</source>
        <translation>Сделать основным ID пользователя</translation>
    </message>
    <message>
        <source>No user id is selected: select one in the list first.</source>
        <translation>Ни один ID пользователя не выбран: сначала выберите его в списке.</translation>
    </message>
    <message>
        <source>Revoke the user id &quot;%1&quot;?

A revoked user id stays part of the key, marked as no longer valid; this cannot be undone. Others learn of it when you export the key and send it to them.</source>
        <translation>Отозвать ID пользователя «%1»?

Отозванный ID пользователя остаётся частью ключа с пометкой «недействителен»; это необратимо. Другие узнают об этом, когда вы экспортируете ключ и отправите его им.</translation>
    </message>
    <message>
        <source>Adding the user id...</source>
        <translation>Добавление ID пользователя...</translation>
    </message>
    <message>
        <source>The user id could not be added:</source>
        <translation>Не удалось добавить ID пользователя:</translation>
    </message>
    <message>
        <source>The user id has been added.</source>
        <translation>ID пользователя добавлен.</translation>
    </message>
    <message>
        <source>Revoking the user id...</source>
        <translation>Отзыв ID пользователя...</translation>
    </message>
    <message>
        <source>The user id could not be revoked:</source>
        <translation>Не удалось отозвать ID пользователя:</translation>
    </message>
    <message>
        <source>The user id has been revoked.</source>
        <translation>ID пользователя отозван.</translation>
    </message>
    <message>
        <source>Changing the primary user id...</source>
        <translation>Смена основного ID пользователя...</translation>
    </message>
    <message>
        <source>The primary user id could not be changed:</source>
        <translation>Не удалось сменить основной ID пользователя:</translation>
    </message>
    <message>
        <source>The primary user id has been changed.</source>
        <translation>Основной ID пользователя изменён.</translation>
    </message>
</context>
<context>
    <name>UserIdDialog</name>
    <message>
        <source>Add User ID</source>
        <translation>Добавление ID пользователя</translation>
    </message>
    <message>
        <source>Key: %1
Key ID: %2</source>
        <translation>Ключ: %1
ID ключа: %2</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>E-Mail Address:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Комментарий:</translation>
    </message>
</context>
<context>
    <name>VerifyCommand</name>
    <message>
        <source>Verifying...</source>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>The text is encrypted: decrypt it to check its signatures.</source>
        <translation>Текст зашифрован: расшифруйте его, чтобы проверить подписи.</translation>
    </message>
    <message>
        <source>There is no signed message in the text.</source>
        <translation>В тексте нет подписанного сообщения.</translation>
    </message>
    <message>
        <source>Error verifying</source>
        <translation>Ошибка проверки</translation>
    </message>
    <message>
        <source>Detached Signature</source>
        <translation>Отделённая подпись</translation>
    </message>
    <message>
        <source>The text is a detached signature: it can only be checked against the file it signs. Open File Encryption, choose Verify, and give the signature and the signed file.</source>
        <translation>Текст — отделённая подпись: её можно проверить только вместе с подписанным файлом. Откройте «Шифрование файлов», выберите «Проверить» и укажите подпись и подписанный файл.</translation>
    </message>
    <message>
        <source>Only the marked part of the text is signed: what stands before or after it is not covered by the signature.</source>
        <translation>Подписана только отмеченная часть текста: то, что стоит до или после неё, подписью не охвачено.</translation>
    </message>
    <message>
        <source>These lines of the signed block are not covered by the signature, whatever they say: %1</source>
        <translation>Эти строки подписанного блока подписью не охвачены, что бы в них ни говорилось: %1</translation>
    </message>
    <message>
        <source>The text holds more than the signed part, and the signed part cannot be marked in it. What is signed begins:
%1 ...</source>
        <translation>Текст содержит больше, чем подписанная часть, и подписанную часть нельзя в нём отметить. Подписанное начинается так:
%1 ...</translation>
    </message>
    <message>
        <source>The text holds more than the signed part, and the signed part cannot be marked in it. What is signed reads:
%1</source>
        <translation>Текст содержит больше, чем подписанная часть, и подписанную часть нельзя в нём отметить. Подписано:
%1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>sealpad cannot lock its folder %1: it may be read-only.</source>
        <translation>sealpad не может заблокировать свою папку %1: возможно, она доступна только для чтения.</translation>
    </message>
    <message>
        <source>sealpad is already running on the folder %1 (process %2 on %3). Use that window, or end it first.</source>
        <translation>sealpad уже работает с папкой %1 (процесс %2 на %3). Используйте то окно или сначала закройте его.</translation>
    </message>
    <message>
        <source>The folder %1 is in use by sealpad on the computer &quot;%2&quot; (process %3), as its lock file %4 says.</source>
        <translation>Папку %1 использует sealpad на компьютере «%2» (процесс %3), как сообщает её файл блокировки %4.</translation>
    </message>
    <message>
        <source>If sealpad no longer runs there (the drive was taken away without quitting it), this computer can take the folder over. While both use it, keys and settings may be lost.

Take the folder over?</source>
        <translation>Если sealpad там больше не работает (диск извлекли, не закрыв его), этот компьютер может забрать папку себе. Пока её используют оба, ключи и настройки могут быть потеряны.

Забрать папку?</translation>
    </message>
</context>
</TS>
