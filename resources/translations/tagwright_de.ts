<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>usage: tagwright [LABEL.twl]                  the designer
       tagwright --print LABEL.twl [options]  print without the designer (--print --help)
       tagwright --dump FILE                  a label or definition file as JSON
       tagwright --help | --version
</source>
        <translation>Aufruf: tagwright [ETIKETT.twl]                  der Designer
        tagwright --print ETIKETT.twl [Optionen]  drucken ohne Designer (--print --help)
        tagwright --dump DATEI                   eine Etiketten- oder Definitionsdatei als JSON
        tagwright --help | --version
</translation>
    </message>
    <message>
        <source>usage: tagwright --dump FILE
</source>
        <translation>Aufruf: tagwright --dump DATEI
</translation>
    </message>
    <message>
        <source>tagwright: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set).
The designer needs one; without it, print with: tagwright --print FILE --output FILE.pdf
or read a file with: tagwright --dump FILE
</source>
        <translation>tagwright: keine grafische Anzeige gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt).
Der Designer braucht eine; ohne sie drucken Sie mit: tagwright --print DATEI --output DATEI.pdf
oder lesen eine Datei mit: tagwright --dump DATEI
</translation>
    </message>
    <message>
        <source>cannot read the label file %1: %2</source>
        <translation>die Etikettendatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the label type &quot;%1&quot; of %2 is not in the definition file %3</source>
        <translation>der Etikettentyp &quot;%1&quot; von %2 steht nicht in der Definitionsdatei %3</translation>
    </message>
    <message>
        <source>the label %1: the %2 cannot read its file %3</source>
        <translation>das Etikett %1: %2 kann seine Datei %3 nicht lesen</translation>
    </message>
    <message>
        <source>object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>there is no printer named %1 (lpstat -p lists the printers)</source>
        <translation>es gibt keinen Drucker namens %1 (lpstat -p listet die Drucker)</translation>
    </message>
    <message>
        <source>no default printer is set up: give --output FILE.pdf or --printer NAME</source>
        <translation>kein Standarddrucker eingerichtet: geben Sie --output DATEI.pdf oder --printer NAME an</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>--data: the label has no import fields</source>
        <translation>--data: das Etikett hat keine Importfelder</translation>
    </message>
    <message>
        <source>--until-data-ends: the label has no import fields</source>
        <translation>--until-data-ends: das Etikett hat keine Importfelder</translation>
    </message>
    <message>
        <source>Cannot locate import file </source>
        <translation>Importdatei nicht gefunden: </translation>
    </message>
    <message>
        <source>no label was printed</source>
        <translation>kein Etikett wurde gedruckt</translation>
    </message>
    <message>
        <source>the job was stopped</source>
        <translation>der Auftrag wurde angehalten</translation>
    </message>
    <message>
        <source>printed %1 on %2 to %3</source>
        <translation>%1 auf %2 nach %3 gedruckt</translation>
    </message>
    <message>
        <source>%1 label</source>
        <translation>%1 Etikett</translation>
    </message>
    <message>
        <source>%1 labels</source>
        <translation>%1 Etiketten</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>%1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>the job stopped before every label was printed</source>
        <translation>der Auftrag endete, bevor alle Etiketten gedruckt waren</translation>
    </message>
    <message>
        <source>the labels printed, but the label file %1 could not be saved (stream status %2): its serial numbers were not advanced</source>
        <translation>die Etiketten wurden gedruckt, aber die Etikettendatei %1 konnte nicht gespeichert werden (Stream-Status %2): ihre Seriennummern wurden nicht weitergezählt</translation>
    </message>
    <message>
        <source>try: tagwright --print --help
</source>
        <translation>siehe: tagwright --print --help
</translation>
    </message>
    <message>
        <source>one label file only (also got %1)</source>
        <translation>nur eine Etikettendatei (dazu kam %1)</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 zweimal angegeben</translation>
    </message>
    <message>
        <source>%1 needs a whole number, not &quot;%2&quot;</source>
        <translation>%1 braucht eine ganze Zahl, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 %2 is out of range: it takes %3 to %4</source>
        <translation>%1 %2 liegt außerhalb des Bereichs: erlaubt sind %3 bis %4</translation>
    </message>
    <message>
        <source>%1 and %2 cannot go together: choose one</source>
        <translation>%1 und %2 gehen nicht zusammen: wählen Sie eines</translation>
    </message>
    <message>
        <source>no label file given</source>
        <translation>keine Etikettendatei angegeben</translation>
    </message>
    <message>
        <source>--output and --printer cannot go together</source>
        <translation>--output und --printer gehen nicht zusammen</translation>
    </message>
    <message>
        <source>--paper given twice</source>
        <translation>--paper zweimal angegeben</translation>
    </message>
    <message>
        <source>--paper takes A4, Letter, Legal, A5, WxHmm or WxHin, not &quot;%1&quot;</source>
        <translation>--paper nimmt A4, Letter, Legal, A5, BxHmm oder BxHin, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--calibration and --no-calibration cannot go together</source>
        <translation>--calibration und --no-calibration gehen nicht zusammen</translation>
    </message>
    <message>
        <source>the label type &quot;%1&quot; of %2 cannot be used: %3</source>
        <translation>der Etikettentyp „%1“ von %2 ist nicht verwendbar: %3</translation>
    </message>
    <message>
        <source>%1 needs NAME=VALUE, not &quot;%2&quot;</source>
        <translation>%1 braucht NAME=WERT, nicht „%2“</translation>
    </message>
    <message>
        <source>--option is for a printer, not for --output</source>
        <translation>--option gilt für einen Drucker, nicht für --output</translation>
    </message>
    <message>
        <source>usage: tagwright --print LABEL.twl [options]
Prints a label file without the designer and without a display.

Where the pages go (the default CUPS printer when neither is given):
  --output FILE.pdf      write a PDF file
  --output FILE.png|svg  write pictures: FILE-0001.png, ... one per label
  --printer NAME         print on the CUPS printer NAME
  --option KEY=VALUE     a setting of the printer&apos;s driver (lpoptions -p NAME -l lists them)
  --dpi N                the resolution of PNG pictures (36 to 2400; 300)
  --sheets               pictures of whole sheets rather than of each label
  --paper SIZE           the paper in place of the stock&apos;s own: A4, Letter, Legal, A5,
                         WxHmm or WxHin (100x150mm, 4x6in)
  --no-calibration       print without the printer&apos;s calibration (Labels, Calibrate Printer)
  --calibration FILE|PRINTER
                         calibrate as the file or that printer&apos;s calibration says (a PDF
                         is never calibrated otherwise)
How much (one of them; --pages 1 when none is given):
  --labels N             N labels (1 to 999), each with its copies
  --pages N              N sheets (1 to 999)
  --until-data-ends      one label per record of the import file
Options:
  --skip N               leave the first N positions of the first sheet empty (0 to 99)
  --copies N             copies of each label (1 to 99)
  --page-copies N        copies of each sheet (1 to 99)
  --guides               print the label edges as guide marks
  --data FILE            the import file in place of the one the label names
  --set NAME=VALUE       the value of the common input field NAME (repeatable)
  --values FILE          a comma-separated file whose first row names the unique input
                         fields, then one row of values per label
  --save                 write the advanced serial numbers back into the label file
  --help, --version

Exit status: 0 printed, 1 bad input (a file, label type or value), 2 wrong usage.
</source>
        <translation>Aufruf: tagwright --print ETIKETT.twl [Optionen]
Druckt eine Etikettendatei ohne Designer und ohne Anzeige.

Wohin die Seiten gehen (der Standard-CUPS-Drucker, wenn keins angegeben ist):
  --output DATEI.pdf     eine PDF-Datei schreiben
  --output DATEI.png|svg Bilder schreiben: DATEI-0001.png, ... eines je Etikett
  --printer NAME         auf dem CUPS-Drucker NAME drucken
  --option SCHLÜSSEL=WERT eine Einstellung des Druckertreibers (lpoptions -p NAME -l listet sie)
  --dpi N                die Auflösung von PNG-Bildern (36 bis 2400; 300)
  --sheets               Bilder ganzer Bögen statt einzelner Etiketten
  --paper FORMAT         das Papier statt des Bogenformats: A4, Letter, Legal, A5,
                         BxHmm oder BxHin (100x150mm, 4x6in)
  --no-calibration       ohne die Kalibrierung des Druckers drucken (Etiketten, Drucker kalibrieren)
  --calibration DATEI|DRUCKER
                         kalibrieren, wie die Datei oder die Kalibrierung dieses Druckers sagt
                         (ein PDF wird sonst nie kalibriert)
Wie viel (eines davon; --pages 1, wenn keins angegeben ist):
  --labels N             N Etiketten (1 bis 999), jedes mit seinen Kopien
  --pages N              N Bögen (1 bis 999)
  --until-data-ends      ein Etikett je Datensatz der Importdatei
Optionen:
  --skip N               die ersten N Positionen des ersten Bogens frei lassen (0 bis 99)
  --copies N             Kopien jedes Etiketts (1 bis 99)
  --page-copies N        Kopien jedes Bogens (1 bis 99)
  --guides               die Etikettenränder als Markierungen drucken
  --data DATEI           die Importdatei statt der, die das Etikett nennt
  --set NAME=WERT        der Wert des gemeinsamen Eingabefelds NAME (wiederholbar)
  --values DATEI         eine kommagetrennte Datei, deren erste Zeile die einzelnen
                         Eingabefelder nennt, dann eine Zeile Werte je Etikett
  --save                 die weitergezählten Seriennummern in die Etikettendatei zurückschreiben
  --help, --version

Rückgabewert: 0 gedruckt, 1 fehlerhafte Eingabe (Datei, Etikettentyp oder Wert), 2 falscher Aufruf.
</translation>
    </message>
    <message>
        <source>waiting for another print of %1 to finish</source>
        <translation>warte, bis ein anderer Druck von %1 fertig ist</translation>
    </message>
    <message>
        <source>cannot lock the label file %1 for --save: %2</source>
        <translation>die Etikettendatei %1 kann für --save nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>--skip %1: %2</source>
        <translation>--skip %1: %2</translation>
    </message>
    <message>
        <source>--calibration: %1 is neither a file nor a printer with a calibration (Labels, Calibrate Printer keeps one)</source>
        <translation>--calibration: %1 ist weder eine Datei noch ein Drucker mit Kalibrierung (Etiketten, Drucker kalibrieren legt eine an)</translation>
    </message>
    <message>
        <source>the label names no import file: give one with --data FILE</source>
        <translation>das Etikett nennt keine Importdatei: geben Sie eine mit --data DATEI an</translation>
    </message>
    <message>
        <source>cannot open the import file %1 as %2</source>
        <translation>die Importdatei %1 kann nicht als %2 geöffnet werden</translation>
    </message>
    <message>
        <source>a delimited text file</source>
        <translation>Textdatei mit Trennzeichen</translation>
    </message>
    <message>
        <source>a dBASE table</source>
        <translation>dBASE-Tabelle</translation>
    </message>
    <message>
        <source>its records are nested more than %1 deep: it is damaged or not a label file</source>
        <translation>ihre Datensätze sind tiefer als %1 Ebenen verschachtelt: sie ist beschädigt oder keine Etikettendatei</translation>
    </message>
    <message>
        <source>it holds a collection whose item count is out of range (0 to %1)</source>
        <translation>sie enthält eine Sammlung, deren Anzahl an Einträgen außerhalb des Bereichs liegt (0 bis %1)</translation>
    </message>
    <message>
        <source>it ends too soon: it is damaged or cut short</source>
        <translation>sie endet zu früh: sie ist beschädigt oder abgeschnitten</translation>
    </message>
    <message>
        <source>it holds an unknown record type %1</source>
        <translation>sie enthält einen unbekannten Datensatztyp %1</translation>
    </message>
    <message>
        <source>it holds a %1 record (type %2) where %3 belongs</source>
        <translation>sie enthält einen Datensatz %1 (Typ %2), wo %3 hingehört</translation>
    </message>
    <message>
        <source>the file system refused a read: %1</source>
        <translation>das Dateisystem hat einen Lesevorgang abgelehnt: %1</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>sie kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>it holds no label or definition record</source>
        <translation>sie enthält keinen Etiketten- oder Definitionsdatensatz</translation>
    </message>
    <message>
        <source>cannot read %1: %2 (stream status %3)</source>
        <translation>%1 kann nicht gelesen werden: %2 (Stream-Status %3)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes after its record; they are not part of it</source>
        <translation>%1 hat %2 Bytes nach seinem Datensatz; sie gehören nicht dazu</translation>
    </message>
    <message>
        <source>the values file %1 is no file: a device or a folder</source>
        <translation>die Wertedatei %1 ist keine Datei, sondern ein Gerät oder ein Ordner</translation>
    </message>
    <message>
        <source>cannot open the values file %1</source>
        <translation>die Wertedatei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the values file %1 has no header row naming the unique input fields</source>
        <translation>die Wertedatei %1 hat keine Kopfzeile, die die eindeutigen Eingabefelder nennt</translation>
    </message>
    <message>
        <source>the common input field %1 has no value: give it with --set %1=VALUE</source>
        <translation>das gemeinsame Eingabefeld %1 hat keinen Wert: geben Sie ihn mit --set %1=WERT an</translation>
    </message>
    <message>
        <source>the label has unique input fields (%1): give their values with --values FILE</source>
        <translation>das Etikett hat eindeutige Eingabefelder (%1): geben Sie ihre Werte mit --values DATEI an</translation>
    </message>
    <message>
        <source>the values file %1 has no column for the unique input field %2</source>
        <translation>die Wertedatei %1 hat keine Spalte für das eindeutige Eingabefeld %2</translation>
    </message>
    <message>
        <source>the values file %1 names %2, which is no unique input field of the label</source>
        <translation>die Wertedatei %1 nennt %2, das kein eindeutiges Eingabefeld des Etiketts ist</translation>
    </message>
    <message>
        <source>the values file %1 has more rows than the %2 one print can use</source>
        <translation>die Wertedatei %1 hat mehr Zeilen als die %2, die ein Druck verwenden kann</translation>
    </message>
    <message>
        <source>the values file %1 has %2 rows of values, but label %3 needs one</source>
        <translation>die Wertedatei %1 hat %2 Zeilen mit Werten, aber Etikett %3 braucht eine</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Tagwright - Release 1.1</source>
        <translation>Tagwright – Version 1.1</translation>
    </message>
    <message>
        <source>Designs and prints sheets of self-adhesive labels:</source>
        <translation>Gestaltet und druckt Bögen mit selbstklebenden Etiketten:</translation>
    </message>
    <message>
        <source>text, fields, shapes and pictures, one label per record of a data file.</source>
        <translation>Text, Felder, Formen und Bilder, ein Etikett je Datensatz einer Datendatei.</translation>
    </message>
    <message>
        <source>Free software for Linux desktops, built on Qt.</source>
        <translation>Freie Software für Linux-Desktops, gebaut mit Qt.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Common Input Fields (Appears on all Printed Labels)</source>
        <translation>Gemeinsame Eingabefelder (erscheinen auf allen gedruckten Etiketten)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken läuft</translation>
    </message>
    <message>
        <source>%s</source>
        <translation>%s</translation>
    </message>
    <message>
        <source>on the %s Printer</source>
        <translation>auf dem Drucker %s</translation>
    </message>
    <message>
        <source>connected to %s</source>
        <translation>verbunden mit %s</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Seite:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation>Druckoptionen</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>&amp;Count:</source>
        <translation>&amp;Anzahl:</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Until Data File Expires</source>
        <translation>Bis die Datendatei endet</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopien</translation>
    </message>
    <message>
        <source>Of each &amp;label:</source>
        <translation>Von jedem &amp;Etikett:</translation>
    </message>
    <message>
        <source>Of each p&amp;age:</source>
        <translation>Von jeder &amp;Seite:</translation>
    </message>
    <message>
        <source>Skip on first page</source>
        <translation>Auf der ersten Seite überspringen</translation>
    </message>
    <message>
        <source>&amp;Positions:</source>
        <translation>&amp;Positionen:</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Hilfslinien</translation>
    </message>
    <message>
        <source>Print Label Edge Guide Marks</source>
        <translation>Markierungen der Etikettenränder drucken</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>P&amp;revious</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Fields for Label Number</source>
        <translation>Felder für Etikett Nummer</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Seitennummer</translation>
    </message>
    <message>
        <source>Unique Input Fields (Applies to one printed label only)</source>
        <translation>Einzelne Eingabefelder (gelten nur für ein gedrucktes Etikett)</translation>
    </message>
    <message>
        <source>Import File Field Selection</source>
        <translation>Feldauswahl der Importdatei</translation>
    </message>
    <message>
        <source>First Record Field Contents</source>
        <translation>Feldinhalte des ersten Datensatzes</translation>
    </message>
    <message>
        <source>Select the field you want.</source>
        <translation>Wählen Sie das gewünschte Feld.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Import Field Definition</source>
        <translation>Importfeld festlegen</translation>
    </message>
    <message>
        <source>Import File Name (Leave blank to specify at print time)</source>
        <translation>Name der Importdatei (leer lassen, um sie beim Drucken anzugeben)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Field (1-999)</source>
        <translation>Feld (1–999)</translation>
    </message>
    <message>
        <source>Point&amp;&amp;Shoot</source>
        <translation>Zeigen&amp;&amp;Wählen</translation>
    </message>
    <message>
        <source>ASCII Import Options</source>
        <translation>ASCII-Importoptionen</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>&quot;Quotes&quot;</source>
        <translation>&quot;Anführungszeichen&quot;</translation>
    </message>
    <message>
        <source>Ignore first record</source>
        <translation>Ersten Datensatz überspringen</translation>
    </message>
    <message>
        <source>Import File Type</source>
        <translation>Typ der Importdatei</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>DBASE</source>
        <translation>DBASE</translation>
    </message>
    <message>
        <source>Label Name:</source>
        <translation>Etikettname:</translation>
    </message>
    <message>
        <source>Label Definition:</source>
        <translation>Etikettdefinition:</translation>
    </message>
    <message>
        <source>Measurement Units:</source>
        <translation>Maßeinheit:</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Catalo&amp;gue...</source>
        <translation>&amp;Katalog...</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Label Stock Catalogue</source>
        <translation>Katalog der Etikettenbögen</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>&amp;Paper size:</source>
        <translation>&amp;Papierformat:</translation>
    </message>
    <message>
        <source>Ca&amp;tegory:</source>
        <translation>Ka&amp;tegorie:</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Open &amp;File...</source>
        <translation>&amp;Datei öffnen...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Barcode Properties</source>
        <translation>Barcode-Eigenschaften</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Symbology</source>
        <translation>Symbologie</translation>
    </message>
    <message>
        <source>Show the text below the bars</source>
        <translation>Text unter den Strichen zeigen</translation>
    </message>
    <message>
        <source>Add a check digit (Code 39)</source>
        <translation>Prüfziffer hinzufügen (Code 39)</translation>
    </message>
    <message>
        <source>Data Source</source>
        <translation>Datenquelle</translation>
    </message>
    <message>
        <source>Typed Data</source>
        <translation>Eingegebene Daten</translation>
    </message>
    <message>
        <source>Import Field</source>
        <translation>Importfeld</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Common Input Field</source>
        <translation>Gemeinsames Eingabefeld</translation>
    </message>
    <message>
        <source>Unique Input Field</source>
        <translation>Einzelnes Eingabefeld</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Input Field Identifier</source>
        <translation>Kennung des Eingabefelds</translation>
    </message>
    <message>
        <source>Number of Digits</source>
        <translation>Anzahl der Ziffern</translation>
    </message>
    <message>
        <source>Starting Number</source>
        <translation>Startnummer</translation>
    </message>
    <message>
        <source>Leading 0&apos;s</source>
        <translation>Führende Nullen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Rahmenbreite</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Define Grid</source>
        <translation>Raster festlegen</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Waagrecht</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Insert OLE Object</source>
        <translation>OLE-Objekt einfügen</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>Objekttyp</translation>
    </message>
    <message>
        <source>Serial Number Format</source>
        <translation>Format der Seriennummer</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Text Field</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>(Use Ctrl+Enter for a new line)</source>
        <translation>(Strg+Eingabe für eine neue Zeile)</translation>
    </message>
    <message>
        <source>Multiple lines in other than 0 degree Orientation are not supported.</source>
        <translation>Mehrere Zeilen werden nur bei 0 Grad Ausrichtung unterstützt.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Field %1 Label</source>
        <translation>Beschriftung Feld %1</translation>
    </message>
    <message>
        <source>Labels Across:</source>
        <translation>Etiketten nebeneinander:</translation>
    </message>
    <message>
        <source>Labels Down</source>
        <translation>Etiketten untereinander</translation>
    </message>
    <message>
        <source>Label Width:</source>
        <translation>Etikettbreite:</translation>
    </message>
    <message>
        <source>Label Height:</source>
        <translation>Etiketthöhe:</translation>
    </message>
    <message>
        <source>Top Margin:</source>
        <translation>Oberer Rand:</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Linker Rand:</translation>
    </message>
    <message>
        <source>Horizontal gap:</source>
        <translation>Waagrechter Abstand:</translation>
    </message>
    <message>
        <source>Vertical gap</source>
        <translation>Senkrechter Abstand</translation>
    </message>
    <message>
        <source>Define New Label Type</source>
        <translation>Neuen Etikettentyp festlegen</translation>
    </message>
    <message>
        <source>Modify Label Definition</source>
        <translation>Etikettdefinition ändern</translation>
    </message>
    <message>
        <source>Delete Label Definition</source>
        <translation>Etikettdefinition löschen</translation>
    </message>
    <message>
        <source>Select Label Type</source>
        <translation>Etikettentyp wählen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Tag Monat Jahr</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Monat Tag Jahr</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Jahr Monat Tag</translation>
    </message>
    <message>
        <source>Two digits</source>
        <translation>Zwei Ziffern</translation>
    </message>
    <message>
        <source>Month Style</source>
        <translation>Monatsform</translation>
    </message>
    <message>
        <source>Short Word</source>
        <translation>Kurzes Wort</translation>
    </message>
    <message>
        <source>Full Word</source>
        <translation>Ganzes Wort</translation>
    </message>
    <message>
        <source>yyyy</source>
        <translation>jjjj</translation>
    </message>
    <message>
        <source>Year Style</source>
        <translation>Jahresform</translation>
    </message>
    <message>
        <source>yy</source>
        <translation>jj</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>,Comma</source>
        <translation>,Komma</translation>
    </message>
    <message>
        <source>.Period</source>
        <translation>.Punkt</translation>
    </message>
    <message>
        <source>/Slash</source>
        <translation>/Schrägstrich</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Enthalten</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Select Date Style</source>
        <translation>Datumsformat wählen</translation>
    </message>
    <message>
        <source>Common Input Field Name</source>
        <translation>Name des gemeinsamen Eingabefelds</translation>
    </message>
    <message>
        <source>Unique Input Field Name</source>
        <translation>Name des einzelnen Eingabefelds</translation>
    </message>
    <message>
        <source>Hours, Mins, Secs</source>
        <translation>Stunden, Minuten, Sekunden</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Hours, Mins</source>
        <translation>Stunden, Minuten</translation>
    </message>
    <message>
        <source>12 Hour</source>
        <translation>12 Stunden</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <source>:Colon</source>
        <translation>:Doppelpunkt</translation>
    </message>
    <message>
        <source>AM/PM Legend</source>
        <translation>AM/PM-Angabe</translation>
    </message>
    <message>
        <source>Hours with Leading 0</source>
        <translation>Stunden mit führender 0</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>Tagwright Files(*.TWL)</source>
        <translation>Tagwright-Dateien(*.TWL)</translation>
    </message>
    <message>
        <source>Load Label</source>
        <translation>Etikett laden</translation>
    </message>
    <message>
        <source>Save Label</source>
        <translation>Etikett speichern</translation>
    </message>
    <message>
        <source>All Files(*.*)</source>
        <translation>Alle Dateien(*.*)</translation>
    </message>
    <message>
        <source>Locate Import File</source>
        <translation>Importdatei suchen</translation>
    </message>
    <message>
        <source>Define Import File</source>
        <translation>Importdatei festlegen</translation>
    </message>
    <message>
        <source>Label templates</source>
        <translation>Etikettenvorlagen</translation>
    </message>
    <message>
        <source>Open Template File</source>
        <translation>Vorlagendatei öffnen</translation>
    </message>
    <message>
        <source>Calibrate Printer</source>
        <translation>Drucker kalibrieren</translation>
    </message>
    <message>
        <source>Print the calibration sheet, measure where its cross and scales came out, and type how far
everything must move (right and down are positive) and how much it must stretch.</source>
        <translation>Drucken Sie den Kalibrierbogen, messen Sie, wo Kreuz und Skalen gelandet sind, und geben Sie ein,
wie weit alles rücken muss (rechts und unten sind positiv) und wie stark es sich dehnen muss.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>&amp;Across (mm):</source>
        <translation>&amp;Waagrecht (mm):</translation>
    </message>
    <message>
        <source>&amp;Down (mm):</source>
        <translation>&amp;Senkrecht (mm):</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>A&amp;cross (%):</source>
        <translation>Waagre&amp;cht (%):</translation>
    </message>
    <message>
        <source>D&amp;own (%):</source>
        <translation>Senkrech&amp;t (%):</translation>
    </message>
    <message>
        <source>&amp;Print Calibration Sheet</source>
        <translation>Kalibrierbogen &amp;drucken</translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>Drucker&amp;einrichtung</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier:</translation>
    </message>
    <message>
        <source>New from Sample</source>
        <translation>Neu aus Muster</translation>
    </message>
    <message>
        <source>&amp;Sample labels:</source>
        <translation>&amp;Musteretiketten:</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Anlegen</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Linieneigenschaften</translation>
    </message>
    <message>
        <source>&amp;Angle:</source>
        <translation>&amp;Winkel:</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Durchgezogen</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Gestrichelt</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Gepunktet</translation>
    </message>
    <message>
        <source>Dash Dot</source>
        <translation>Strich-Punkt</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>One picture per &amp;label</source>
        <translation>Ein Bild je &amp;Etikett</translation>
    </message>
    <message>
        <source>One picture per &amp;sheet</source>
        <translation>Ein Bild je &amp;Bogen</translation>
    </message>
    <message>
        <source>&amp;Resolution of PNG pictures (dots per inch):</source>
        <translation>&amp;Auflösung der PNG-Bilder (Punkte je Zoll):</translation>
    </message>
    <message>
        <source>Label Printer Feed</source>
        <translation>Etikettendrucker-Zufuhr</translation>
    </message>
    <message>
        <source>&amp;Label type:</source>
        <translation>&amp;Etikettentyp:</translation>
    </message>
    <message>
        <source>Each page holds</source>
        <translation>Jede Seite enthält</translation>
    </message>
    <message>
        <source>&amp;A whole sheet of labels</source>
        <translation>einen g&amp;anzen Etikettenbogen</translation>
    </message>
    <message>
        <source>&amp;One label, from a roll of labels</source>
        <translation>ein Etikett von einer &amp;Rolle</translation>
    </message>
    <message>
        <source>One label of continuous tape, cut at the label&apos;s &amp;length</source>
        <translation>ein Etikett von Endlosband, abgeschnitten auf seine &amp;Länge</translation>
    </message>
    <message>
        <source>One label of continuous tape, cut a margin after its &amp;content</source>
        <translation>ein Etikett von Endlosband, abgeschnitten einen Rand nach seinem &amp;Inhalt</translation>
    </message>
    <message>
        <source>The printer feeds the label &amp;sideways (the page is turned)</source>
        <translation>Der Drucker führt das Etikett &amp;quer zu (die Seite wird gedreht)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>P&amp;rinter setup...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation>&amp;Markieren</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Zur Markierung zurück</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste &amp;Link</source>
        <translation>&amp;Verknüpfung einfügen</translation>
    </message>
    <message>
        <source>Paste &amp;With Position</source>
        <translation>Einfügen mit &amp;Position</translation>
    </message>
    <message>
        <source>&amp;Insert Object</source>
        <translation>&amp;Objekt einfügen</translation>
    </message>
    <message>
        <source>Paste &amp;Alignment</source>
        <translation>Einfügen &amp;ausrichten</translation>
    </message>
    <message>
        <source>&amp;Left Side</source>
        <translation>&amp;Linke Seite</translation>
    </message>
    <message>
        <source>&amp;Right Side</source>
        <translation>&amp;Rechte Seite</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Oben</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>&amp;Unten</translation>
    </message>
    <message>
        <source>Paste &amp;Size</source>
        <translation>&amp;Größe einfügen</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Breite</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <translation>&amp;Höhe</translation>
    </message>
    <message>
        <source>&amp;Both</source>
        <translation>B&amp;eides</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Layout</translation>
    </message>
    <message>
        <source>&amp;Define Grid</source>
        <translation>Raster &amp;festlegen</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>Raster &amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Snapping</source>
        <translation>&amp;Einrasten</translation>
    </message>
    <message>
        <source>Show &amp;Rulers</source>
        <translation>&amp;Lineale zeigen</translation>
    </message>
    <message>
        <source>&amp;Lock All Object Positions</source>
        <translation>Alle Objektpositionen &amp;sperren</translation>
    </message>
    <message>
        <source>&amp;Unlock All Object Positions</source>
        <translation>Alle Objektpositionen &amp;freigeben</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>&amp;Bitmap</source>
        <translation>&amp;Bitmap</translation>
    </message>
    <message>
        <source>Metafil&amp;e</source>
        <translation>Meta&amp;datei</translation>
    </message>
    <message>
        <source>&amp;OLE Object</source>
        <translation>&amp;OLE-Objekt</translation>
    </message>
    <message>
        <source>&amp;Graphic</source>
        <translation>&amp;Grafik</translation>
    </message>
    <message>
        <source>&amp;Square</source>
        <translation>&amp;Quadrat</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rechteck</translation>
    </message>
    <message>
        <source>R&amp;ounded Rectangle</source>
        <translation>Abgerundetes Rechte&amp;ck</translation>
    </message>
    <message>
        <source>&amp;Circle</source>
        <translation>&amp;Kreis</translation>
    </message>
    <message>
        <source>&amp;Ellipse</source>
        <translation>&amp;Ellipse</translation>
    </message>
    <message>
        <source>&amp;Serial #</source>
        <translation>&amp;Seriennummer</translation>
    </message>
    <message>
        <source>D&amp;ate Field</source>
        <translation>D&amp;atumsfeld</translation>
    </message>
    <message>
        <source>Ti&amp;me Field</source>
        <translation>&amp;Uhrzeitfeld</translation>
    </message>
    <message>
        <source>&amp;Import Field</source>
        <translation>&amp;Importfeld</translation>
    </message>
    <message>
        <source>I&amp;nput Field</source>
        <translation>Ei&amp;ngabefeld</translation>
    </message>
    <message>
        <source>&amp;Clipboard Text Field</source>
        <translation>&amp;Zwischenablage-Textfeld</translation>
    </message>
    <message>
        <source>Modify &amp;Properties</source>
        <translation>&amp;Eigenschaften ändern</translation>
    </message>
    <message>
        <source>(Also Right Mouse Button)</source>
        <translation>(Auch rechte Maustaste)</translation>
    </message>
    <message>
        <source>&amp;Delete Object</source>
        <translation>Objekt &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Objects</source>
        <translation>&amp;Objekte</translation>
    </message>
    <message>
        <source>La&amp;bels</source>
        <translation>E&amp;tiketten</translation>
    </message>
    <message>
        <source>&amp;Select Label Type</source>
        <translation>Etikettentyp &amp;wählen</translation>
    </message>
    <message>
        <source>&amp;Add Label Definition</source>
        <translation>Etikettdefinition &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Modify Label Definition</source>
        <translation>Etikettdefinition &amp;ändern</translation>
    </message>
    <message>
        <source>&amp;Delete Label Definition</source>
        <translation>Etikettdefinition &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>Tile &amp;on Top</source>
        <translation>&amp;Untereinander</translation>
    </message>
    <message>
        <source>Arrange &amp;Icons</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Using help</source>
        <translation>&amp;Hilfe verwenden</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>1/1 Label</source>
        <translation>1/1 Etikett</translation>
    </message>
    <message>
        <source>1/2 Label</source>
        <translation>1/2 Etikett</translation>
    </message>
    <message>
        <source>1/3 Label</source>
        <translation>1/3 Etikett</translation>
    </message>
    <message>
        <source>1/4 Label</source>
        <translation>1/4 Etikett</translation>
    </message>
    <message>
        <source>Align Horizontally</source>
        <translation>Waagrecht ausrichten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Align Vertically</source>
        <translation>Senkrecht ausrichten</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Lock Object Position</source>
        <translation>Objektposition sperren</translation>
    </message>
    <message>
        <source>Left Aligned</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Right Aligned</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>0 Degrees</source>
        <translation>0 Grad</translation>
    </message>
    <message>
        <source>90 Degrees</source>
        <translation>90 Grad</translation>
    </message>
    <message>
        <source>180 Degrees</source>
        <translation>180 Grad</translation>
    </message>
    <message>
        <source>270 Degrees</source>
        <translation>270 Grad</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Schrift ändern</translation>
    </message>
    <message>
        <source>Size Frame to Hold Text</source>
        <translation>Rahmen an Text anpassen</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Original Aspect Ratio</source>
        <translation>Ursprüngliches Seitenverhältnis</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Rahmenbreite</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>Activate Ole Object</source>
        <translation>OLE-Objekt aktivieren</translation>
    </message>
    <message>
        <source>Ole Server&apos;s Current Aspect Ratio</source>
        <translation>Aktuelles Seitenverhältnis des OLE-Servers</translation>
    </message>
    <message>
        <source>Ole Server&apos;s Current Size Specification</source>
        <translation>Aktuelle Größenangabe des OLE-Servers</translation>
    </message>
    <message>
        <source>Barcode Properties</source>
        <translation>Barcode-Eigenschaften</translation>
    </message>
    <message>
        <source>Bar Color</source>
        <translation>Strichfarbe</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <source>&amp;Disable Workspace Graphics</source>
        <translation>Arbeitsflächen-Grafik &amp;ausschalten</translation>
    </message>
    <message>
        <source>&amp;Enable Workspace Graphics</source>
        <translation>Arbeitsflächen-Grafik &amp;einschalten</translation>
    </message>
    <message>
        <source>Start new label file</source>
        <translation>Neue Etikettendatei beginnen</translation>
    </message>
    <message>
        <source>Open Existing Label File</source>
        <translation>Vorhandene Etikettendatei öffnen</translation>
    </message>
    <message>
        <source>Save Current Label File</source>
        <translation>Aktuelle Etikettendatei speichern</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Print Labels</source>
        <translation>Etiketten drucken</translation>
    </message>
    <message>
        <source>Preview the Printed Sheets</source>
        <translation>Vorschau der gedruckten Bögen</translation>
    </message>
    <message>
        <source>Select and/or Set Up Printer</source>
        <translation>Drucker wählen und/oder einrichten</translation>
    </message>
    <message>
        <source>Modify Object Properties</source>
        <translation>Objekteigenschaften ändern</translation>
    </message>
    <message>
        <source>Delete Object from label</source>
        <translation>Objekt vom Etikett löschen</translation>
    </message>
    <message>
        <source>ADD OLE Object</source>
        <translation>OLE-Objekt hinzufügen</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Add Bitmap</source>
        <translation>Bitmap hinzufügen</translation>
    </message>
    <message>
        <source>Add Metafile</source>
        <translation>Metadatei hinzufügen</translation>
    </message>
    <message>
        <source>Add Import Field</source>
        <translation>Importfeld hinzufügen</translation>
    </message>
    <message>
        <source>Add Common Input Field</source>
        <translation>Gemeinsames Eingabefeld hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Unique Input Field</source>
        <translation>&amp;Einzelnes Eingabefeld</translation>
    </message>
    <message>
        <source>Add Serial Number</source>
        <translation>Seriennummer hinzufügen</translation>
    </message>
    <message>
        <source>Add Date Field</source>
        <translation>Datumsfeld hinzufügen</translation>
    </message>
    <message>
        <source>Add Time Field</source>
        <translation>Uhrzeitfeld hinzufügen</translation>
    </message>
    <message>
        <source>Add Square</source>
        <translation>Quadrat hinzufügen</translation>
    </message>
    <message>
        <source>Add Rectangle</source>
        <translation>Rechteck hinzufügen</translation>
    </message>
    <message>
        <source>Add Rounded Rectangle</source>
        <translation>Abgerundetes Rechteck hinzufügen</translation>
    </message>
    <message>
        <source>Add Circle</source>
        <translation>Kreis hinzufügen</translation>
    </message>
    <message>
        <source>Add Ellipse</source>
        <translation>Ellipse hinzufügen</translation>
    </message>
    <message>
        <source>Add Clipboard Text</source>
        <translation>Text der Zwischenablage hinzufügen</translation>
    </message>
    <message>
        <source>Add Barcode</source>
        <translation>Barcode hinzufügen</translation>
    </message>
    <message>
        <source>Ba&amp;rcode</source>
        <translation>Ba&amp;rcode</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Ruler units: inches or millimetres</source>
        <translation>Linealeinheit: Zoll oder Millimeter</translation>
    </message>
    <message>
        <source>&amp;Calibrate Printer...</source>
        <translation>Drucker &amp;kalibrieren...</translation>
    </message>
    <message>
        <source>Shrink to Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>New from Sa&amp;mple...</source>
        <translation>Neu aus &amp;Muster...</translation>
    </message>
    <message>
        <source>Open Rec&amp;ent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Align &amp;Objects</source>
        <translation>Objekte &amp;ausrichten</translation>
    </message>
    <message>
        <source>&amp;Left Edges</source>
        <translation>&amp;Linke Kanten</translation>
    </message>
    <message>
        <source>&amp;Centres</source>
        <translation>&amp;Mitten</translation>
    </message>
    <message>
        <source>&amp;Right Edges</source>
        <translation>&amp;Rechte Kanten</translation>
    </message>
    <message>
        <source>&amp;Top Edges</source>
        <translation>&amp;Obere Kanten</translation>
    </message>
    <message>
        <source>&amp;Middles</source>
        <translation>Mi&amp;tten senkrecht</translation>
    </message>
    <message>
        <source>&amp;Bottom Edges</source>
        <translation>&amp;Untere Kanten</translation>
    </message>
    <message>
        <source>Distribute &amp;Across</source>
        <translation>&amp;Waagrecht verteilen</translation>
    </message>
    <message>
        <source>Distribute &amp;Down</source>
        <translation>&amp;Senkrecht verteilen</translation>
    </message>
    <message>
        <source>Centred</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Transparent Background</source>
        <translation>Transparenter Hintergrund</translation>
    </message>
    <message>
        <source>Transparent Fill</source>
        <translation>Transparente Füllung</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Linieneigenschaften</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Linie</translation>
    </message>
    <message>
        <source>Expor&amp;t...</source>
        <translation>Expor&amp;tieren...</translation>
    </message>
    <message>
        <source>Label &amp;Printer Feed...</source>
        <translation>Etiketten&amp;drucker-Zufuhr...</translation>
    </message>
    <message>
        <source>Co&amp;mposed Text</source>
        <translation>&amp;Zusammengesetzter Text</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Grid size too small</source>
        <translation>Rastergröße zu klein</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Label has been modified - do you want to save before closing?</source>
        <translation>Das Etikett wurde geändert – vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Cannot locate import file %1</source>
        <translation>Importdatei %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Not a valid DBASE file.</source>
        <translation>Keine gültige DBASE-Datei.</translation>
    </message>
    <message>
        <source>Clipboard Unavailable</source>
        <translation>Zwischenablage nicht verfügbar</translation>
    </message>
    <message>
        <source>Ole Object is currently open. Continue anyway?</source>
        <translation>Das OLE-Objekt ist gerade geöffnet. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>%1 must be greater than 0.</source>
        <translation>%1 muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>No label type is defined yet. Use Labels, Add Label Definition to add one.</source>
        <translation>Es ist noch kein Etikettentyp festgelegt. Fügen Sie mit Etiketten, Etikettdefinition hinzufügen einen hinzu.</translation>
    </message>
    <message>
        <source>Tagwright</source>
        <translation>Tagwright</translation>
    </message>
    <message>
        <source>Cannot read the template file %1:
%2</source>
        <translation>Die Vorlagendatei %1 kann nicht gelesen werden:
%2</translation>
    </message>
    <message>
        <source>Invalid Width, must be an integer between 1 and 199 pixels</source>
        <translation>Ungültige Breite, sie muss eine ganze Zahl zwischen 1 und 199 Pixel sein</translation>
    </message>
    <message>
        <source>Decimal Value Required</source>
        <translation>Dezimalzahl erforderlich</translation>
    </message>
    <message>
        <source>Field may not be blank</source>
        <translation>Das Feld darf nicht leer sein</translation>
    </message>
    <message>
        <source>Invalid character in input</source>
        <translation>Ungültiges Zeichen in der Eingabe</translation>
    </message>
    <message>
        <source>Validator</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Value is not in the range %1 to %2.</source>
        <translation>Der Wert liegt nicht zwischen %1 und %2.</translation>
    </message>
    <message>
        <source>%1 objects selected</source>
        <translation>%1 Objekte ausgewählt</translation>
    </message>
    <message>
        <source>Cannot write the PDF file %1: %2.</source>
        <translation>Die PDF-Datei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Cannot write the PDF file %1.</source>
        <translation>Die PDF-Datei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept a new page.</source>
        <translation>Der Drucker %1 hat keine neue Seite angenommen.</translation>
    </message>
    <message>
        <source>The printer %1 reported an error; the labels may not have printed.</source>
        <translation>Der Drucker %1 meldet einen Fehler; die Etiketten sind vielleicht nicht gedruckt.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Barcode error: %1</source>
        <translation>Barcode-Fehler: %1</translation>
    </message>
    <message>
        <source>Warning: OLE operation failed, error code = %1.</source>
        <translation>Warnung: OLE-Vorgang fehlgeschlagen, Fehlercode = %1.</translation>
    </message>
    <message>
        <source>No application of this desktop opens %1 documents.</source>
        <translation>Keine Anwendung dieses Desktops öffnet %1-Dokumente.</translation>
    </message>
    <message>
        <source>Unable to load label definition file</source>
        <translation>Die Etikettendefinitionsdatei kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Unable to save label definition file</source>
        <translation>Die Etikettendefinitionsdatei kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>It is the same as %1 %2, which leads round in a circle.</source>
        <translation>Er entspricht %1 %2, was im Kreis herumführt.</translation>
    </message>
    <message>
        <source>It is the same as %1 %2, which the catalogue does not have.</source>
        <translation>Er entspricht %1 %2, den der Katalog nicht enthält.</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 übersprungen: %2</translation>
    </message>
    <message>
        <source>No stock matches.</source>
        <translation>Kein Bogen passt.</translation>
    </message>
    <message>
        <source>This stock cannot be used: </source>
        <translation>Dieser Bogen ist nicht verwendbar: </translation>
    </message>
    <message>
        <source>No label template database was found: install the package glabels-data, or open a template file.</source>
        <translation>Keine Datenbank mit Etikettenvorlagen gefunden: installieren Sie das Paket glabels-data oder öffnen Sie eine Vorlagendatei.</translation>
    </message>
    <message>
        <source>Its %1 is missing.</source>
        <translation>%1 fehlt.</translation>
    </message>
    <message>
        <source>Its %1 &quot;%2&quot; is not a length.</source>
        <translation>%1 &quot;%2&quot; ist keine Länge.</translation>
    </message>
    <message>
        <source>The linked file %1 cannot be found.</source>
        <translation>Die verknüpfte Datei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>No temporary folder could be made in %1: %2</source>
        <translation>In %1 konnte kein temporärer Ordner angelegt werden: %2</translation>
    </message>
    <message>
        <source>The program %1 that opens files was not found.</source>
        <translation>Das Programm %1, das Dateien öffnet, wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>Unbenannt %1</translation>
    </message>
    <message>
        <source>Tagwright — design and print labels</source>
        <translation>Tagwright – Etiketten gestalten und drucken</translation>
    </message>
    <message>
        <source>1 label was printed with an error box in place of a barcode, because the barcode&apos;s data for it cannot be encoded.</source>
        <translation>1 Etikett wurde mit einem Fehlerkasten statt eines Barcodes gedruckt, weil sich seine Barcode-Daten nicht codieren lassen.</translation>
    </message>
    <message>
        <source>%1 labels were printed with an error box in place of a barcode, because the barcode&apos;s data for them cannot be encoded.</source>
        <translation>%1 Etiketten wurden mit einem Fehlerkasten statt eines Barcodes gedruckt, weil sich ihre Barcode-Daten nicht codieren lassen.</translation>
    </message>
    <message>
        <source>OleObject</source>
        <translation>OLE-Objekt</translation>
    </message>
    <message>
        <source>Failed to start OLE Server - have you moved or deleted it?</source>
        <translation>Der OLE-Server ließ sich nicht starten – wurde er verschoben oder gelöscht?</translation>
    </message>
    <message>
        <source>The serial number has reached %1, the largest it can hold, and cannot count on. Printing stops here.</source>
        <translation>Die Seriennummer hat %1 erreicht, den größten Wert, den sie fassen kann, und kann nicht weiterzählen. Der Druck endet hier.</translation>
    </message>
    <message>
        <source>Type a number, such as 1.5 or -0.7.</source>
        <translation>Geben Sie eine Zahl ein, etwa 1.5 oder -0.7.</translation>
    </message>
    <message>
        <source>A printer is seldom off by more than 50 mm or outside 90 to 110 %: check what you measured.</source>
        <translation>Ein Drucker weicht selten um mehr als 50 mm oder außerhalb von 90 bis 110 % ab: prüfen Sie Ihre Messung.</translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation>Druckoptionen</translation>
    </message>
    <message>
        <source>The label is shown on label type %1 until you select another one.</source>
        <translation>Das Etikett wird auf dem Etikettentyp %1 gezeigt, bis Sie einen anderen wählen.</translation>
    </message>
    <message>
        <source>Label Type</source>
        <translation>Etikettentyp</translation>
    </message>
    <message>
        <source>Paper: choose one from the list, or type a size such as 100 x 150 mm or 4 x 6 in.</source>
        <translation>Papier: wählen Sie eines aus der Liste oder geben Sie eine Größe wie 100 x 150 mm oder 4 x 6 in ein.</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Linieneigenschaften</translation>
    </message>
    <message>
        <source>Unable to save the roll settings beside the label definition file</source>
        <translation>Die Rolleneinstellungen neben der Etikettendefinitionsdatei können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The linked file %1 is outside the label&apos;s folder and your documents.</source>
        <translation>Die verknüpfte Datei %1 liegt außerhalb des Etikettenordners und Ihrer Dokumente.</translation>
    </message>
    <message>
        <source>%1 %2 Failed to load</source>
        <translation>%1 %2 konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>continuous tape cut to the content&apos;s length</source>
        <translation>Endlosband, auf die Länge des Inhalts geschnitten</translation>
    </message>
    <message>
        <source>continuous tape cut to the label&apos;s length</source>
        <translation>Endlosband, auf die Länge des Etiketts geschnitten</translation>
    </message>
    <message>
        <source>one label per page</source>
        <translation>ein Etikett pro Seite</translation>
    </message>
    <message>
        <source>, fed sideways</source>
        <translation>, quer eingezogen</translation>
    </message>
    <message>
        <source>The roll settings %1 cannot be read: %2</source>
        <translation>Die Rolleneinstellungen %1 können nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>No application of this desktop opens objects of the class %1.</source>
        <translation>Keine Anwendung dieser Arbeitsumgebung öffnet Objekte der Klasse %1.</translation>
    </message>
    <message>
        <source>The object says it is %1, but its data is %2; it is not opened.</source>
        <translation>Das Objekt gibt an, %1 zu sein, aber seine Daten sind %2; es wird nicht geöffnet.</translation>
    </message>
    <message>
        <source>The linked file %1 is not what the object says it is; it is not opened.</source>
        <translation>Die verknüpfte Datei %1 ist nicht das, was das Objekt angibt; sie wird nicht geöffnet.</translation>
    </message>
    <message>
        <source>The object is a program (%1); Tagwright does not run programs.</source>
        <translation>Das Objekt ist ein Programm (%1); Tagwright führt keine Programme aus.</translation>
    </message>
    <message>
        <source>Too many documents are open or followed at once (%1).</source>
        <translation>Zu viele Dokumente sind gleichzeitig geöffnet oder werden verfolgt (%1).</translation>
    </message>
    <message>
        <source>no lock can be made beside it: the folder cannot be written</source>
        <translation>daneben kann keine Sperre angelegt werden: in den Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>it cannot be locked</source>
        <translation>sie kann nicht gesperrt werden</translation>
    </message>
    <message>
        <source>it is a folder or a device that takes no document</source>
        <translation>es ist ein Ordner oder ein Gerät, das kein Dokument annimmt</translation>
    </message>
    <message>
        <source>its reader did not take everything</source>
        <translation>sein Leser hat nicht alles angenommen</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>The import file %1 holds binary data, not text</source>
        <translation>Die Importdatei %1 enthält Binärdaten, keinen Text</translation>
    </message>
    <message>
        <source>The import file %1 has a record longer than %2 characters; it is read no further</source>
        <translation>Die Importdatei %1 hat einen Datensatz mit mehr als %2 Zeichen; sie wird nicht weiter gelesen</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it holds no sheet</source>
        <translation>sie enthält kein Tabellenblatt</translation>
    </message>
    <message>
        <source>it has no sheet named %1</source>
        <translation>sie hat kein Tabellenblatt namens %1</translation>
    </message>
    <message>
        <source>its content is damaged (%1)</source>
        <translation>ihr Inhalt ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>Cannot read the spreadsheet %1: %2</source>
        <translation>Die Tabelle %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is %1 MB, more than the %2 MB a spreadsheet may have</source>
        <translation>sie ist %1 MB groß, mehr als die %2 MB, die eine Tabelle haben darf</translation>
    </message>
    <message>
        <source>Cannot read the database %1: %2</source>
        <translation>Die Datenbank %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the Qt SQL driver %1 is not installed</source>
        <translation>der Qt-SQL-Treiber %1 ist nicht installiert</translation>
    </message>
    <message>
        <source>it has no table named %1</source>
        <translation>sie hat keine Tabelle namens %1</translation>
    </message>
    <message>
        <source>Reading the database %1 failed: %2</source>
        <translation>Das Lesen der Datenbank %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>its part %1 is missing or larger than %2 MB</source>
        <translation>ihr Teil %1 fehlt oder ist größer als %2 MB</translation>
    </message>
    <message>
        <source>its sheet %1 cannot be read</source>
        <translation>ihr Tabellenblatt %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>its sheet is damaged (%1)</source>
        <translation>ihr Tabellenblatt ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>Definition of original label type %1 not found</source>
        <translation>Definition des ursprünglichen Etikettentyps %1 nicht gefunden</translation>
    </message>
    <message>
        <source>The label file %1 is being printed by another program, which saves its serial numbers into it. Save again when it has finished.</source>
        <translation>Die Etikettendatei %1 wird gerade von einem anderen Programm gedruckt, das ihre Seriennummern in sie speichert. Speichern Sie erneut, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>The label file %1 has changed on disk since it was opened here (a print may have saved its serial numbers into it). Save over it?</source>
        <translation>Die Etikettendatei %1 wurde auf dem Datenträger geändert, seit sie hier geöffnet wurde (ein Druck hat vielleicht ihre Seriennummern in sie gespeichert). Trotzdem überschreiben?</translation>
    </message>
    <message>
        <source>Calibration sheet for %1: the centre of the cross should lie %2 mm from the left and %2 mm from the top edge.</source>
        <translation>Kalibrierbogen für %1: Die Mitte des Kreuzes sollte %2 mm vom linken und %2 mm vom oberen Rand liegen.</translation>
    </message>
    <message>
        <source>Pictures are exported as PNG or SVG files: name the file %1.png or %1.svg.</source>
        <translation>Bilder werden als PNG- oder SVG-Dateien exportiert: nennen Sie die Datei %1.png oder %1.svg.</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>the picture %1</source>
        <translation>das Bild %1</translation>
    </message>
    <message>
        <source>%1 pictures %2 to %3</source>
        <translation>%1 Bilder %2 bis %3</translation>
    </message>
    <message>
        <source>Cannot write the picture %1: %2.</source>
        <translation>Das Bild %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Cannot write the picture %1: something other than a file is there.</source>
        <translation>Das Bild %1 kann nicht geschrieben werden: dort befindet sich etwas anderes als eine Datei.</translation>
    </message>
    <message>
        <source>Rendering to Device Driver</source>
        <translation>Ausgabe an den Gerätetreiber</translation>
    </message>
    <message>
        <source>Each label prints on a page of its own, %1</source>
        <translation>Jedes Etikett wird auf einer eigenen Seite gedruckt, %1</translation>
    </message>
    <message>
        <source>cannot read the calibration file %1: %2</source>
        <translation>die Kalibrierdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the calibration file %1: %2 is not a number</source>
        <translation>die Kalibrierdatei %1: %2 ist keine Zahl</translation>
    </message>
    <message>
        <source>the calibration file %1 moves by more than 50 mm or scales outside 90 to 110 %</source>
        <translation>die Kalibrierdatei %1 verschiebt um mehr als 50 mm oder skaliert außerhalb von 90 bis 110 %</translation>
    </message>
    <message>
        <source>No printer is set up. Choose a printer, or a PDF file to print to, in File, Printer Setup.</source>
        <translation>Es ist kein Drucker eingerichtet. Wählen Sie unter Datei, Druckereinrichtung einen Drucker oder eine PDF-Datei als Ziel.</translation>
    </message>
    <message>
        <source>The printer %1 cannot be used. Check that it is switched on and connected, or choose another in File, Printer Setup.</source>
        <translation>Der Drucker %1 kann nicht verwendet werden. Prüfen Sie, ob er eingeschaltet und angeschlossen ist, oder wählen Sie unter Datei, Druckereinrichtung einen anderen.</translation>
    </message>
    <message>
        <source>Printer calibration: none (PDF)</source>
        <translation>Druckerkalibrierung: keine (PDF)</translation>
    </message>
    <message>
        <source>Printer calibration: %1</source>
        <translation>Druckerkalibrierung: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Nothing to print</source>
        <translation>Nichts zu drucken</translation>
    </message>
    <message>
        <source>The job needs more than %1 pages, the most one print can make. Print it in parts.</source>
        <translation>Der Auftrag braucht mehr als %1 Seiten, das Höchste, was ein Druck erzeugen kann. Drucken Sie ihn in Teilen.</translation>
    </message>
    <message>
        <source>A sheet of this stock has %1 positions: skip 0 to %2 of them.</source>
        <translation>Ein Bogen dieser Sorte hat %1 Positionen: überspringen Sie 0 bis %2 davon.</translation>
    </message>
    <message>
        <source>The modules are %1 mm wide, less than %2 mm: the code may not scan. Make the object larger.</source>
        <translation>Die Module sind %1 mm breit, weniger als %2 mm: der Code lässt sich vielleicht nicht scannen. Vergrößern Sie das Objekt.</translation>
    </message>
    <message>
        <source>the serial number cannot count past %1</source>
        <translation>die Seriennummer kann nicht über %1 hinaus zählen</translation>
    </message>
    <message>
        <source>it places %1 x %2 labels on a sheet, where 1 to %3 across and down are possible</source>
        <translation>er setzt %1 x %2 Etiketten auf einen Bogen, möglich sind 1 bis %3 quer und senkrecht</translation>
    </message>
    <message>
        <source>The label definition file is full: it holds %1 label types. Delete one before adding another.</source>
        <translation>Die Etikettendefinitionsdatei ist voll: sie enthält %1 Etikettentypen. Löschen Sie einen, bevor Sie einen weiteren hinzufügen.</translation>
    </message>
    <message>
        <source>The printer&apos;s paper</source>
        <translation>Das Papier des Druckers</translation>
    </message>
    <message>
        <source>The label stock settings %1 cannot be read: %2.</source>
        <translation>Die Einstellungen der Etikettenbögen %1 können nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>it holds no list of label types</source>
        <translation>sie enthält keine Liste von Etikettentypen</translation>
    </message>
    <message>
        <source>The label stock settings %1 cannot be written: %2.</source>
        <translation>Die Einstellungen der Etikettenbögen %1 können nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Its labels overlap: each is %1 wide, but they are only %2 apart.</source>
        <translation>Ihre Etiketten überlappen sich: jedes ist %1 breit, aber sie liegen nur %2 auseinander.</translation>
    </message>
    <message>
        <source>Its labels overlap: each is %1 high, but they are only %2 apart.</source>
        <translation>Ihre Etiketten überlappen sich: jedes ist %1 hoch, aber sie liegen nur %2 auseinander.</translation>
    </message>
    <message>
        <source>Its labels have a shape (%1) that a label type cannot hold.</source>
        <translation>Ihre Etiketten haben eine Form (%1), die ein Etikettentyp nicht darstellen kann.</translation>
    </message>
    <message>
        <source>The template places no labels on its sheet.</source>
        <translation>Die Vorlage setzt keine Etiketten auf ihren Bogen.</translation>
    </message>
    <message>
        <source>It has %1 × %2 labels; a label type holds 1 to %3 across and down.</source>
        <translation>Sie hat %1 × %2 Etiketten; ein Etikettentyp fasst 1 bis %3 quer und senkrecht.</translation>
    </message>
    <message>
        <source>Its first label starts outside the sheet.</source>
        <translation>Ihr erstes Etikett beginnt außerhalb des Bogens.</translation>
    </message>
</context>
<context>
    <name>TCanvasAccessible</name>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab choose an object, the arrow keys move it, Shift and the arrow keys size it</source>
        <translation>Tab und Umschalt+Tab wählen ein Objekt, die Pfeiltasten verschieben es, Umschalt und die Pfeiltasten ändern seine Größe</translation>
    </message>
    <message>
        <source>%1 by %2 pixels at %3, %4</source>
        <translation>%1 mal %2 Pixel bei %3, %4</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>, gesperrt</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>Tagwright Help</source>
        <translation>Tagwright-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>The help is in English only.</source>
        <translation>Die Hilfe gibt es nur auf Englisch.</translation>
    </message>
</context>
<context>
    <name>TLabObjWindow</name>
    <message>
        <source>Text Object</source>
        <translation>Textobjekt</translation>
    </message>
    <message>
        <source>Bitmap Object</source>
        <translation>Bitmap-Objekt</translation>
    </message>
    <message>
        <source>MetaFile Object</source>
        <translation>Metadatei-Objekt</translation>
    </message>
    <message>
        <source>Clipboard Text Object</source>
        <translation>Zwischenablage-Textobjekt</translation>
    </message>
    <message>
        <source>Common Input Field Object</source>
        <translation>Gemeinsames Eingabefeld</translation>
    </message>
    <message>
        <source>Unique Input Field Object</source>
        <translation>Einzelnes Eingabefeld</translation>
    </message>
    <message>
        <source>Import Object</source>
        <translation>Importobjekt</translation>
    </message>
    <message>
        <source>Ole Object</source>
        <translation>OLE-Objekt</translation>
    </message>
    <message>
        <source>Barcode Object</source>
        <translation>Barcode-Objekt</translation>
    </message>
    <message>
        <source>Serial Number Object</source>
        <translation>Seriennummer-Objekt</translation>
    </message>
    <message>
        <source>Date Object</source>
        <translation>Datumsobjekt</translation>
    </message>
    <message>
        <source>Time Object</source>
        <translation>Uhrzeitobjekt</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
</context>
</TS>
