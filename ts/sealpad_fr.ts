<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>FileEncryptionDialog</name>
    <message>
        <source>Encrypt / Decrypt File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>couldn&apos;t open file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GpgWin</name>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current File as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Last Edit Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Text From Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut the current selection&apos;s contents to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the current selection&apos;s contents to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the whole text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open settings dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypt Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrypt Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File Encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypt/Decrypt File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import New Key From File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import New Key From Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import New Key From Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Keymanagement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Import New Key Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online &amp;Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Online Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append Selected Key(s) To Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append The Selected Keys To Text in Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Crypt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Key From...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crypt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypt for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attached files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;center&gt;This application allows simple encryption and decryption of text messages or files.&lt;br&gt;It&apos;s licensed under the GNU General Public License version 2.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Developer:&lt;/b&gt;&lt;br&gt;The sealpad developers&lt;br&gt;&lt;br&gt;&lt;b&gt;Translation:&lt;/b&gt;&lt;br&gt;The sealpad translators (pt_br, fr, ru, es)&lt;br&gt;&lt;br&gt;If you have any questions or suggestions, write to sealpad@example.org.&lt;br&gt;Or join the chat at xmpp:sealpad@conference.example.org&lt;/center&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>couldn&apos;t open file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Key From...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyMgmt</name>
    <message>
        <source>Keymanagement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close Key Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Key Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import From &amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import New Key From File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import From &amp;Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import New Key From Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export To &amp;Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Selected Key(s) To Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export To &amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Selected Key(s) To File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected Key(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the Selected keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Checked Key(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the Checked keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate New Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Keydetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Details for this Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crypt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Key To File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected keys?.
The action can not be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mailaddress::</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeySize (in Bit):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expiration Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never Expire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password: Strength
Weak -&gt; Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Name must contain at least five characters.  
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Name, E-Mailaddress, Comment and Password must not contain line breaks.  
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Password and Repeat don&apos;t match.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating Key...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collecting random data for key generation.
 This may take a while.
 To speed up the process use your computer
 (e.g. browse the net, listen to music,...)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iconsize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iconstyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>just text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>just icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text and icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windowstate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save window size and position on exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Checked Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save checked private keys on exit and restore them on next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language change is applied after restarting program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIME-parsing (Experimental)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try to split attachments from PGP-MIME ecrypted messages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
