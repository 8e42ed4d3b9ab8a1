<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommandLine</name>
    <message>
        <source>usage: tagwright [LABEL.twl]                  the designer
       tagwright --print LABEL.twl [options]  print without the designer (--print --help)
       tagwright --dump FILE                  a label or definition file as JSON
       tagwright --help | --version
</source>
        <translation>usage : tagwright [ETIQUETTE.twl]                  le concepteur
        tagwright --print ETIQUETTE.twl [options]  imprimer sans le concepteur (--print --help)
        tagwright --dump FICHIER                   un fichier d&apos;étiquette ou de définitions en JSON
        tagwright --help | --version
</translation>
    </message>
    <message>
        <source>usage: tagwright --dump FILE
</source>
        <translation>usage : tagwright --dump FICHIER
</translation>
    </message>
    <message>
        <source>tagwright: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set).
The designer needs one; without it, print with: tagwright --print FILE --output FILE.pdf
or read a file with: tagwright --dump FILE
</source>
        <translation>tagwright : aucun affichage graphique trouvé (DISPLAY et WAYLAND_DISPLAY ne sont pas définis).
Le concepteur en a besoin ; sans lui, imprimez avec : tagwright --print FICHIER --output FICHIER.pdf
ou lisez un fichier avec : tagwright --dump FICHIER
</translation>
    </message>
    <message>
        <source>cannot read the label file %1: %2</source>
        <translation>impossible de lire le fichier d&apos;étiquette %1 : %2</translation>
    </message>
    <message>
        <source>the label type &quot;%1&quot; of %2 is not in the definition file %3</source>
        <translation>le type d&apos;étiquette « %1 » de %2 n&apos;est pas dans le fichier de définitions %3</translation>
    </message>
    <message>
        <source>the label %1: the %2 cannot read its file %3</source>
        <translation>l&apos;étiquette %1 : %2 ne peut pas lire son fichier %3</translation>
    </message>
    <message>
        <source>object</source>
        <translation>objet</translation>
    </message>
    <message>
        <source>there is no printer named %1 (lpstat -p lists the printers)</source>
        <translation>aucune imprimante ne s&apos;appelle %1 (lpstat -p liste les imprimantes)</translation>
    </message>
    <message>
        <source>no default printer is set up: give --output FILE.pdf or --printer NAME</source>
        <translation>aucune imprimante par défaut : indiquez --output FICHIER.pdf ou --printer NOM</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>attention : %1</translation>
    </message>
    <message>
        <source>--data: the label has no import fields</source>
        <translation>--data : l&apos;étiquette n&apos;a pas de champ d&apos;import</translation>
    </message>
    <message>
        <source>--until-data-ends: the label has no import fields</source>
        <translation>--until-data-ends : l&apos;étiquette n&apos;a pas de champ d&apos;import</translation>
    </message>
    <message>
        <source>Cannot locate import file </source>
        <translation>Fichier d&apos;import introuvable : </translation>
    </message>
    <message>
        <source>no label was printed</source>
        <translation>aucune étiquette n&apos;a été imprimée</translation>
    </message>
    <message>
        <source>the job was stopped</source>
        <translation>la tâche a été arrêtée</translation>
    </message>
    <message>
        <source>printed %1 on %2 to %3</source>
        <translation>%1 imprimée(s) sur %2 vers %3</translation>
    </message>
    <message>
        <source>%1 label</source>
        <translation>%1 étiquette</translation>
    </message>
    <message>
        <source>%1 labels</source>
        <translation>%1 étiquettes</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>%1 page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>the job stopped before every label was printed</source>
        <translation>la tâche s&apos;est arrêtée avant que toutes les étiquettes soient imprimées</translation>
    </message>
    <message>
        <source>the labels printed, but the label file %1 could not be saved (stream status %2): its serial numbers were not advanced</source>
        <translation>les étiquettes ont été imprimées, mais le fichier d&apos;étiquette %1 n&apos;a pas pu être enregistré (état du flux %2) : ses numéros de série n&apos;ont pas avancé</translation>
    </message>
    <message>
        <source>try: tagwright --print --help
</source>
        <translation>essayez : tagwright --print --help
</translation>
    </message>
    <message>
        <source>one label file only (also got %1)</source>
        <translation>un seul fichier d&apos;étiquette (reçu aussi %1)</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 a besoin d&apos;une valeur</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 donné deux fois</translation>
    </message>
    <message>
        <source>%1 needs a whole number, not &quot;%2&quot;</source>
        <translation>%1 a besoin d&apos;un nombre entier, pas « %2 »</translation>
    </message>
    <message>
        <source>%1 %2 is out of range: it takes %3 to %4</source>
        <translation>%1 %2 est hors limites : de %3 à %4</translation>
    </message>
    <message>
        <source>%1 and %2 cannot go together: choose one</source>
        <translation>%1 et %2 ne vont pas ensemble : choisissez-en un</translation>
    </message>
    <message>
        <source>no label file given</source>
        <translation>aucun fichier d&apos;étiquette donné</translation>
    </message>
    <message>
        <source>--output and --printer cannot go together</source>
        <translation>--output et --printer ne vont pas ensemble</translation>
    </message>
    <message>
        <source>--paper given twice</source>
        <translation>--paper donné deux fois</translation>
    </message>
    <message>
        <source>--paper takes A4, Letter, Legal, A5, WxHmm or WxHin, not &quot;%1&quot;</source>
        <translation>--paper prend A4, Letter, Legal, A5, LxHmm ou LxHin, pas « %1 »</translation>
    </message>
    <message>
        <source>--calibration and --no-calibration cannot go together</source>
        <translation>--calibration et --no-calibration ne vont pas ensemble</translation>
    </message>
    <message>
        <source>the label type &quot;%1&quot; of %2 cannot be used: %3</source>
        <translation>le type d&apos;étiquette « %1 » de %2 est inutilisable : %3</translation>
    </message>
    <message>
        <source>%1 needs NAME=VALUE, not &quot;%2&quot;</source>
        <translation>%1 attend NOM=VALEUR, pas « %2 »</translation>
    </message>
    <message>
        <source>--option is for a printer, not for --output</source>
        <translation>--option vaut pour une imprimante, pas pour --output</translation>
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
        <translation>usage : tagwright --print ETIQUETTE.twl [options]
Imprime un fichier d&apos;étiquette sans le concepteur et sans affichage.

Où vont les pages (l&apos;imprimante CUPS par défaut si aucune n&apos;est donnée) :
  --output FICHIER.pdf   écrire un fichier PDF
  --output FICHIER.png|svg écrire des images : FICHIER-0001.png, ... une par étiquette
  --printer NOM          imprimer sur l&apos;imprimante CUPS NOM
  --option CLÉ=VALEUR    un réglage du pilote de l&apos;imprimante (lpoptions -p NOM -l les liste)
  --dpi N                la résolution des images PNG (36 à 2400 ; 300)
  --sheets               des images de planches entières plutôt que de chaque étiquette
  --paper FORMAT         le papier à la place de celui de la planche : A4, Letter, Legal, A5,
                         LxHmm ou LxHin (100x150mm, 4x6in)
  --no-calibration       imprimer sans l&apos;étalonnage de l&apos;imprimante (Étiquettes, Étalonner l&apos;imprimante)
  --calibration FICHIER|IMPRIMANTE
                         étalonner comme le disent le fichier ou l&apos;étalonnage de cette imprimante
                         (un PDF n&apos;est jamais étalonné sinon)
Combien (une seule option ; --pages 1 si aucune n&apos;est donnée) :
  --labels N             N étiquettes (1 à 999), chacune avec ses copies
  --pages N              N planches (1 à 999)
  --until-data-ends      une étiquette par enregistrement du fichier d&apos;import
Options :
  --skip N               laisser vides les N premières positions de la première planche (0 à 99)
  --copies N             copies de chaque étiquette (1 à 99)
  --page-copies N        copies de chaque planche (1 à 99)
  --guides               imprimer les bords des étiquettes comme repères
  --data FICHIER         le fichier d&apos;import à la place de celui que nomme l&apos;étiquette
  --set NOM=VALEUR       la valeur du champ de saisie commun NOM (répétable)
  --values FICHIER       un fichier séparé par des virgules dont la première ligne nomme
                         les champs de saisie uniques, puis une ligne de valeurs par étiquette
  --save                 réécrire les numéros de série avancés dans le fichier d&apos;étiquette
  --help, --version

Code de sortie : 0 imprimé, 1 entrée incorrecte (fichier, type d&apos;étiquette ou valeur), 2 mauvais usage.
</translation>
    </message>
    <message>
        <source>waiting for another print of %1 to finish</source>
        <translation>attente de la fin d&apos;une autre impression de %1</translation>
    </message>
    <message>
        <source>cannot lock the label file %1 for --save: %2</source>
        <translation>impossible de verrouiller le fichier d&apos;étiquettes %1 pour --save : %2</translation>
    </message>
    <message>
        <source>--skip %1: %2</source>
        <translation>--skip %1 : %2</translation>
    </message>
    <message>
        <source>--calibration: %1 is neither a file nor a printer with a calibration (Labels, Calibrate Printer keeps one)</source>
        <translation>--calibration : %1 n&apos;est ni un fichier ni une imprimante étalonnée (Étiquettes, Étalonner l&apos;imprimante en conserve un étalonnage)</translation>
    </message>
    <message>
        <source>the label names no import file: give one with --data FILE</source>
        <translation>l&apos;étiquette ne désigne aucun fichier d&apos;importation : indiquez-en un avec --data FICHIER</translation>
    </message>
    <message>
        <source>cannot open the import file %1 as %2</source>
        <translation>impossible d&apos;ouvrir le fichier d&apos;importation %1 comme %2</translation>
    </message>
    <message>
        <source>a delimited text file</source>
        <translation>fichier texte délimité</translation>
    </message>
    <message>
        <source>a dBASE table</source>
        <translation>table dBASE</translation>
    </message>
    <message>
        <source>its records are nested more than %1 deep: it is damaged or not a label file</source>
        <translation>ses enregistrements sont imbriqués sur plus de %1 niveaux : il est endommagé ou n&apos;est pas un fichier d&apos;étiquettes</translation>
    </message>
    <message>
        <source>it holds a collection whose item count is out of range (0 to %1)</source>
        <translation>il contient une collection dont le nombre d&apos;éléments est hors limites (0 à %1)</translation>
    </message>
    <message>
        <source>it ends too soon: it is damaged or cut short</source>
        <translation>il se termine trop tôt : il est endommagé ou tronqué</translation>
    </message>
    <message>
        <source>it holds an unknown record type %1</source>
        <translation>il contient un type d&apos;enregistrement inconnu %1</translation>
    </message>
    <message>
        <source>it holds a %1 record (type %2) where %3 belongs</source>
        <translation>il contient un enregistrement %1 (type %2) à la place de %3</translation>
    </message>
    <message>
        <source>the file system refused a read: %1</source>
        <translation>le système de fichiers a refusé une lecture : %1</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>il ne peut pas être ouvert : %1</translation>
    </message>
    <message>
        <source>it holds no label or definition record</source>
        <translation>il ne contient aucun enregistrement d&apos;étiquette ni de définition</translation>
    </message>
    <message>
        <source>cannot read %1: %2 (stream status %3)</source>
        <translation>impossible de lire %1 : %2 (état du flux %3)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes after its record; they are not part of it</source>
        <translation>%1 a %2 octets après son enregistrement ; ils n&apos;en font pas partie</translation>
    </message>
    <message>
        <source>the values file %1 is no file: a device or a folder</source>
        <translation>le fichier de valeurs %1 n&apos;est pas un fichier : c&apos;est un périphérique ou un dossier</translation>
    </message>
    <message>
        <source>cannot open the values file %1</source>
        <translation>impossible d&apos;ouvrir le fichier de valeurs %1</translation>
    </message>
    <message>
        <source>the values file %1 has no header row naming the unique input fields</source>
        <translation>le fichier de valeurs %1 n&apos;a pas de ligne d&apos;en-tête nommant les champs de saisie uniques</translation>
    </message>
    <message>
        <source>the common input field %1 has no value: give it with --set %1=VALUE</source>
        <translation>le champ de saisie commun %1 n&apos;a pas de valeur : indiquez-la avec --set %1=VALEUR</translation>
    </message>
    <message>
        <source>the label has unique input fields (%1): give their values with --values FILE</source>
        <translation>l&apos;étiquette a des champs de saisie uniques (%1) : indiquez leurs valeurs avec --values FICHIER</translation>
    </message>
    <message>
        <source>the values file %1 has no column for the unique input field %2</source>
        <translation>le fichier de valeurs %1 n&apos;a pas de colonne pour le champ de saisie unique %2</translation>
    </message>
    <message>
        <source>the values file %1 names %2, which is no unique input field of the label</source>
        <translation>le fichier de valeurs %1 nomme %2, qui n&apos;est pas un champ de saisie unique de l&apos;étiquette</translation>
    </message>
    <message>
        <source>the values file %1 has more rows than the %2 one print can use</source>
        <translation>le fichier de valeurs %1 a plus de lignes que les %2 qu&apos;une impression peut utiliser</translation>
    </message>
    <message>
        <source>the values file %1 has %2 rows of values, but label %3 needs one</source>
        <translation>le fichier de valeurs %1 a %2 lignes de valeurs, mais l&apos;étiquette %3 en demande une</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Tagwright - Release 1.1</source>
        <translation>Tagwright – version 1.1</translation>
    </message>
    <message>
        <source>Designs and prints sheets of self-adhesive labels:</source>
        <translation>Conçoit et imprime des planches d&apos;étiquettes autocollantes :</translation>
    </message>
    <message>
        <source>text, fields, shapes and pictures, one label per record of a data file.</source>
        <translation>texte, champs, formes et images, une étiquette par enregistrement d&apos;un fichier de données.</translation>
    </message>
    <message>
        <source>Free software for Linux desktops, built on Qt.</source>
        <translation>Logiciel libre pour les bureaux Linux, construit avec Qt.</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Common Input Fields (Appears on all Printed Labels)</source>
        <translation>Champs de saisie communs (figurent sur toutes les étiquettes imprimées)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression en cours</translation>
    </message>
    <message>
        <source>%s</source>
        <translation>%s</translation>
    </message>
    <message>
        <source>on the %s Printer</source>
        <translation>sur l&apos;imprimante %s</translation>
    </message>
    <message>
        <source>connected to %s</source>
        <translation>connectée à %s</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Page :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation>Options d&apos;impression</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>&amp;Count:</source>
        <translation>&amp;Nombre :</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Until Data File Expires</source>
        <translation>Jusqu&apos;à la fin du fichier de données</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>Of each &amp;label:</source>
        <translation>De chaque &amp;étiquette :</translation>
    </message>
    <message>
        <source>Of each p&amp;age:</source>
        <translation>De chaque &amp;page :</translation>
    </message>
    <message>
        <source>Skip on first page</source>
        <translation>Sauter sur la première page</translation>
    </message>
    <message>
        <source>&amp;Positions:</source>
        <translation>&amp;Positions :</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Repères</translation>
    </message>
    <message>
        <source>Print Label Edge Guide Marks</source>
        <translation>Imprimer les repères des bords d&apos;étiquette</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>P&amp;revious</source>
        <translation>&amp;Précédente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Fields for Label Number</source>
        <translation>Champs de l&apos;étiquette numéro</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Numéro de page</translation>
    </message>
    <message>
        <source>Unique Input Fields (Applies to one printed label only)</source>
        <translation>Champs de saisie uniques (pour une seule étiquette imprimée)</translation>
    </message>
    <message>
        <source>Import File Field Selection</source>
        <translation>Choix du champ du fichier d&apos;import</translation>
    </message>
    <message>
        <source>First Record Field Contents</source>
        <translation>Contenu des champs du premier enregistrement</translation>
    </message>
    <message>
        <source>Select the field you want.</source>
        <translation>Choisissez le champ voulu.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Import Field Definition</source>
        <translation>Définition du champ d&apos;import</translation>
    </message>
    <message>
        <source>Import File Name (Leave blank to specify at print time)</source>
        <translation>Nom du fichier d&apos;import (laisser vide pour l&apos;indiquer à l&apos;impression)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Field (1-999)</source>
        <translation>Champ (1–999)</translation>
    </message>
    <message>
        <source>Point&amp;&amp;Shoot</source>
        <translation>Pointer&amp;&amp;Choisir</translation>
    </message>
    <message>
        <source>ASCII Import Options</source>
        <translation>Options d&apos;import ASCII</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>&quot;Quotes&quot;</source>
        <translation>&quot;Guillemets&quot;</translation>
    </message>
    <message>
        <source>Ignore first record</source>
        <translation>Ignorer le premier enregistrement</translation>
    </message>
    <message>
        <source>Import File Type</source>
        <translation>Type du fichier d&apos;import</translation>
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
        <translation>Nom de l&apos;étiquette :</translation>
    </message>
    <message>
        <source>Label Definition:</source>
        <translation>Définition de l&apos;étiquette :</translation>
    </message>
    <message>
        <source>Measurement Units:</source>
        <translation>Unité de mesure :</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Catalo&amp;gue...</source>
        <translation>Catalo&amp;gue...</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Label Stock Catalogue</source>
        <translation>Catalogue des planches d&apos;étiquettes</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>&amp;Paper size:</source>
        <translation>&amp;Format du papier :</translation>
    </message>
    <message>
        <source>Ca&amp;tegory:</source>
        <translation>Ca&amp;tégorie :</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Planche</translation>
    </message>
    <message>
        <source>Open &amp;File...</source>
        <translation>Ouvrir un &amp;fichier...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Barcode Properties</source>
        <translation>Propriétés du code-barres</translation>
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
        <translation>Afficher le texte sous les barres</translation>
    </message>
    <message>
        <source>Add a check digit (Code 39)</source>
        <translation>Ajouter un chiffre de contrôle (Code 39)</translation>
    </message>
    <message>
        <source>Data Source</source>
        <translation>Source des données</translation>
    </message>
    <message>
        <source>Typed Data</source>
        <translation>Données saisies</translation>
    </message>
    <message>
        <source>Import Field</source>
        <translation>Champ d&apos;import</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Common Input Field</source>
        <translation>Champ de saisie commun</translation>
    </message>
    <message>
        <source>Unique Input Field</source>
        <translation>Champ de saisie unique</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Input Field Identifier</source>
        <translation>Identifiant du champ de saisie</translation>
    </message>
    <message>
        <source>Number of Digits</source>
        <translation>Nombre de chiffres</translation>
    </message>
    <message>
        <source>Starting Number</source>
        <translation>Numéro de départ</translation>
    </message>
    <message>
        <source>Leading 0&apos;s</source>
        <translation>Zéros en tête</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Largeur de bordure</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Define Grid</source>
        <translation>Définir la grille</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Insert OLE Object</source>
        <translation>Insérer un objet OLE</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>Type d&apos;objet</translation>
    </message>
    <message>
        <source>Serial Number Format</source>
        <translation>Format du numéro de série</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Text Field</source>
        <translation>Champ de texte</translation>
    </message>
    <message>
        <source>(Use Ctrl+Enter for a new line)</source>
        <translation>(Ctrl+Entrée pour une nouvelle ligne)</translation>
    </message>
    <message>
        <source>Multiple lines in other than 0 degree Orientation are not supported.</source>
        <translation>Plusieurs lignes ne sont possibles qu&apos;avec une orientation de 0 degré.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Field %1 Label</source>
        <translation>Libellé du champ %1</translation>
    </message>
    <message>
        <source>Labels Across:</source>
        <translation>Étiquettes en largeur :</translation>
    </message>
    <message>
        <source>Labels Down</source>
        <translation>Étiquettes en hauteur</translation>
    </message>
    <message>
        <source>Label Width:</source>
        <translation>Largeur d&apos;étiquette :</translation>
    </message>
    <message>
        <source>Label Height:</source>
        <translation>Hauteur d&apos;étiquette :</translation>
    </message>
    <message>
        <source>Top Margin:</source>
        <translation>Marge du haut :</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Marge de gauche :</translation>
    </message>
    <message>
        <source>Horizontal gap:</source>
        <translation>Écart horizontal :</translation>
    </message>
    <message>
        <source>Vertical gap</source>
        <translation>Écart vertical</translation>
    </message>
    <message>
        <source>Define New Label Type</source>
        <translation>Définir un nouveau type d&apos;étiquette</translation>
    </message>
    <message>
        <source>Modify Label Definition</source>
        <translation>Modifier la définition d&apos;étiquette</translation>
    </message>
    <message>
        <source>Delete Label Definition</source>
        <translation>Supprimer la définition d&apos;étiquette</translation>
    </message>
    <message>
        <source>Select Label Type</source>
        <translation>Choisir le type d&apos;étiquette</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Jour Mois Année</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Mois Jour Année</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Année Mois Jour</translation>
    </message>
    <message>
        <source>Two digits</source>
        <translation>Deux chiffres</translation>
    </message>
    <message>
        <source>Month Style</source>
        <translation>Forme du mois</translation>
    </message>
    <message>
        <source>Short Word</source>
        <translation>Mot abrégé</translation>
    </message>
    <message>
        <source>Full Word</source>
        <translation>Mot complet</translation>
    </message>
    <message>
        <source>yyyy</source>
        <translation>aaaa</translation>
    </message>
    <message>
        <source>Year Style</source>
        <translation>Forme de l&apos;année</translation>
    </message>
    <message>
        <source>yy</source>
        <translation>aa</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>,Comma</source>
        <translation>,Virgule</translation>
    </message>
    <message>
        <source>.Period</source>
        <translation>.Point</translation>
    </message>
    <message>
        <source>/Slash</source>
        <translation>/Barre oblique</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Inclure</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Select Date Style</source>
        <translation>Choisir le format de date</translation>
    </message>
    <message>
        <source>Common Input Field Name</source>
        <translation>Nom du champ de saisie commun</translation>
    </message>
    <message>
        <source>Unique Input Field Name</source>
        <translation>Nom du champ de saisie unique</translation>
    </message>
    <message>
        <source>Hours, Mins, Secs</source>
        <translation>Heures, minutes, secondes</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Hours, Mins</source>
        <translation>Heures, minutes</translation>
    </message>
    <message>
        <source>12 Hour</source>
        <translation>12 heures</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <source>:Colon</source>
        <translation>:Deux-points</translation>
    </message>
    <message>
        <source>AM/PM Legend</source>
        <translation>Mention AM/PM</translation>
    </message>
    <message>
        <source>Hours with Leading 0</source>
        <translation>Heures avec 0 en tête</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Format de l&apos;heure</translation>
    </message>
    <message>
        <source>Tagwright Files(*.TWL)</source>
        <translation>Fichiers Tagwright(*.TWL)</translation>
    </message>
    <message>
        <source>Load Label</source>
        <translation>Charger une étiquette</translation>
    </message>
    <message>
        <source>Save Label</source>
        <translation>Enregistrer l&apos;étiquette</translation>
    </message>
    <message>
        <source>All Files(*.*)</source>
        <translation>Tous les fichiers(*.*)</translation>
    </message>
    <message>
        <source>Locate Import File</source>
        <translation>Trouver le fichier d&apos;import</translation>
    </message>
    <message>
        <source>Define Import File</source>
        <translation>Définir le fichier d&apos;import</translation>
    </message>
    <message>
        <source>Label templates</source>
        <translation>Modèles d&apos;étiquettes</translation>
    </message>
    <message>
        <source>Open Template File</source>
        <translation>Ouvrir un fichier de modèles</translation>
    </message>
    <message>
        <source>Calibrate Printer</source>
        <translation>Étalonner l&apos;imprimante</translation>
    </message>
    <message>
        <source>Print the calibration sheet, measure where its cross and scales came out, and type how far
everything must move (right and down are positive) and how much it must stretch.</source>
        <translation>Imprimez la feuille d&apos;étalonnage, mesurez où sont tombés la croix et les échelles, et indiquez de combien
tout doit se déplacer (à droite et en bas sont positifs) et de combien il doit s&apos;étirer.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>&amp;Across (mm):</source>
        <translation>&amp;Horizontal (mm) :</translation>
    </message>
    <message>
        <source>&amp;Down (mm):</source>
        <translation>&amp;Vertical (mm) :</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>A&amp;cross (%):</source>
        <translation>Hori&amp;zontal (%) :</translation>
    </message>
    <message>
        <source>D&amp;own (%):</source>
        <translation>Ver&amp;tical (%) :</translation>
    </message>
    <message>
        <source>&amp;Print Calibration Sheet</source>
        <translation>&amp;Imprimer la feuille d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>&amp;Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier :</translation>
    </message>
    <message>
        <source>New from Sample</source>
        <translation>Nouveau à partir d&apos;un modèle</translation>
    </message>
    <message>
        <source>&amp;Sample labels:</source>
        <translation>Étiquettes &amp;modèles :</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Créer</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Propriétés de la ligne</translation>
    </message>
    <message>
        <source>&amp;Angle:</source>
        <translation>&amp;Angle :</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>degrés</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur :</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Tirets</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Pointillé</translation>
    </message>
    <message>
        <source>Dash Dot</source>
        <translation>Tiret-point</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>One picture per &amp;label</source>
        <translation>Une image par é&amp;tiquette</translation>
    </message>
    <message>
        <source>One picture per &amp;sheet</source>
        <translation>Une image par &amp;planche</translation>
    </message>
    <message>
        <source>&amp;Resolution of PNG pictures (dots per inch):</source>
        <translation>&amp;Résolution des images PNG (points par pouce) :</translation>
    </message>
    <message>
        <source>Label Printer Feed</source>
        <translation>Alimentation de l&apos;imprimante d&apos;étiquettes</translation>
    </message>
    <message>
        <source>&amp;Label type:</source>
        <translation>Type d&apos;é&amp;tiquette :</translation>
    </message>
    <message>
        <source>Each page holds</source>
        <translation>Chaque page contient</translation>
    </message>
    <message>
        <source>&amp;A whole sheet of labels</source>
        <translation>une planche d&apos;étiquettes &amp;entière</translation>
    </message>
    <message>
        <source>&amp;One label, from a roll of labels</source>
        <translation>une étiquette d&apos;un &amp;rouleau</translation>
    </message>
    <message>
        <source>One label of continuous tape, cut at the label&apos;s &amp;length</source>
        <translation>une étiquette de ruban continu, coupée à sa &amp;longueur</translation>
    </message>
    <message>
        <source>One label of continuous tape, cut a margin after its &amp;content</source>
        <translation>une étiquette de ruban continu, coupée une marge après son &amp;contenu</translation>
    </message>
    <message>
        <source>The printer feeds the label &amp;sideways (the page is turned)</source>
        <translation>L&apos;imprimante entraîne l&apos;étiquette de &amp;côté (la page est tournée)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <source>P&amp;rinter setup...</source>
        <translation>&amp;Configuration de l&apos;imprimante...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation>&amp;Marquer</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>Re&amp;venir à la marque</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Couper</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Paste &amp;Link</source>
        <translation>Coller un &amp;lien</translation>
    </message>
    <message>
        <source>Paste &amp;With Position</source>
        <translation>Coller avec la &amp;position</translation>
    </message>
    <message>
        <source>&amp;Insert Object</source>
        <translation>&amp;Insérer un objet</translation>
    </message>
    <message>
        <source>Paste &amp;Alignment</source>
        <translation>Coller l&apos;&amp;alignement</translation>
    </message>
    <message>
        <source>&amp;Left Side</source>
        <translation>Côté &amp;gauche</translation>
    </message>
    <message>
        <source>&amp;Right Side</source>
        <translation>Côté &amp;droit</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Haut</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>&amp;Bas</translation>
    </message>
    <message>
        <source>Paste &amp;Size</source>
        <translation>Coller la &amp;taille</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Largeur</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <translation>&amp;Hauteur</translation>
    </message>
    <message>
        <source>&amp;Both</source>
        <translation>Les &amp;deux</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Disposition</translation>
    </message>
    <message>
        <source>&amp;Define Grid</source>
        <translation>&amp;Définir la grille</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>Afficher la &amp;grille</translation>
    </message>
    <message>
        <source>&amp;Snapping</source>
        <translation>&amp;Magnétisme</translation>
    </message>
    <message>
        <source>Show &amp;Rulers</source>
        <translation>Afficher les &amp;règles</translation>
    </message>
    <message>
        <source>&amp;Lock All Object Positions</source>
        <translation>&amp;Verrouiller la position de tous les objets</translation>
    </message>
    <message>
        <source>&amp;Unlock All Object Positions</source>
        <translation>D&amp;éverrouiller la position de tous les objets</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Taille &amp;réelle</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texte</translation>
    </message>
    <message>
        <source>&amp;Bitmap</source>
        <translation>&amp;Bitmap</translation>
    </message>
    <message>
        <source>Metafil&amp;e</source>
        <translation>Mét&amp;afichier</translation>
    </message>
    <message>
        <source>&amp;OLE Object</source>
        <translation>Objet &amp;OLE</translation>
    </message>
    <message>
        <source>&amp;Graphic</source>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <source>&amp;Square</source>
        <translation>&amp;Carré</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rectangle</translation>
    </message>
    <message>
        <source>R&amp;ounded Rectangle</source>
        <translation>Rectangle &amp;arrondi</translation>
    </message>
    <message>
        <source>&amp;Circle</source>
        <translation>C&amp;ercle</translation>
    </message>
    <message>
        <source>&amp;Ellipse</source>
        <translation>&amp;Ellipse</translation>
    </message>
    <message>
        <source>&amp;Serial #</source>
        <translation>Numéro de &amp;série</translation>
    </message>
    <message>
        <source>D&amp;ate Field</source>
        <translation>Champ &amp;date</translation>
    </message>
    <message>
        <source>Ti&amp;me Field</source>
        <translation>Champ &amp;heure</translation>
    </message>
    <message>
        <source>&amp;Import Field</source>
        <translation>Champ d&apos;&amp;import</translation>
    </message>
    <message>
        <source>I&amp;nput Field</source>
        <translation>Champ de sai&amp;sie</translation>
    </message>
    <message>
        <source>&amp;Clipboard Text Field</source>
        <translation>Champ de texte du &amp;presse-papiers</translation>
    </message>
    <message>
        <source>Modify &amp;Properties</source>
        <translation>Modifier les &amp;propriétés</translation>
    </message>
    <message>
        <source>(Also Right Mouse Button)</source>
        <translation>(Aussi bouton droit de la souris)</translation>
    </message>
    <message>
        <source>&amp;Delete Object</source>
        <translation>&amp;Supprimer l&apos;objet</translation>
    </message>
    <message>
        <source>&amp;Objects</source>
        <translation>&amp;Objets</translation>
    </message>
    <message>
        <source>La&amp;bels</source>
        <translation>É&amp;tiquettes</translation>
    </message>
    <message>
        <source>&amp;Select Label Type</source>
        <translation>&amp;Choisir le type d&apos;étiquette</translation>
    </message>
    <message>
        <source>&amp;Add Label Definition</source>
        <translation>&amp;Ajouter une définition d&apos;étiquette</translation>
    </message>
    <message>
        <source>&amp;Modify Label Definition</source>
        <translation>&amp;Modifier la définition d&apos;étiquette</translation>
    </message>
    <message>
        <source>&amp;Delete Label Definition</source>
        <translation>&amp;Supprimer la définition d&apos;étiquette</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <source>Tile &amp;on Top</source>
        <translation>Mosaïque &amp;horizontale</translation>
    </message>
    <message>
        <source>Arrange &amp;Icons</source>
        <translation>Réorganiser les &amp;icônes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Using help</source>
        <translation>&amp;Utiliser l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>1/1 Label</source>
        <translation>1/1 étiquette</translation>
    </message>
    <message>
        <source>1/2 Label</source>
        <translation>1/2 étiquette</translation>
    </message>
    <message>
        <source>1/3 Label</source>
        <translation>1/3 étiquette</translation>
    </message>
    <message>
        <source>1/4 Label</source>
        <translation>1/4 étiquette</translation>
    </message>
    <message>
        <source>Align Horizontally</source>
        <translation>Aligner horizontalement</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Au centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>Align Vertically</source>
        <translation>Aligner verticalement</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>En haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>En bas</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Lock Object Position</source>
        <translation>Verrouiller la position de l&apos;objet</translation>
    </message>
    <message>
        <source>Left Aligned</source>
        <translation>Aligné à gauche</translation>
    </message>
    <message>
        <source>Right Aligned</source>
        <translation>Aligné à droite</translation>
    </message>
    <message>
        <source>0 Degrees</source>
        <translation>0 degré</translation>
    </message>
    <message>
        <source>90 Degrees</source>
        <translation>90 degrés</translation>
    </message>
    <message>
        <source>180 Degrees</source>
        <translation>180 degrés</translation>
    </message>
    <message>
        <source>270 Degrees</source>
        <translation>270 degrés</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Changer la police</translation>
    </message>
    <message>
        <source>Size Frame to Hold Text</source>
        <translation>Ajuster le cadre au texte</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>Original Aspect Ratio</source>
        <translation>Proportions d&apos;origine</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Couleur de bordure</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Largeur de bordure</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Couleur de remplissage</translation>
    </message>
    <message>
        <source>Activate Ole Object</source>
        <translation>Activer l&apos;objet OLE</translation>
    </message>
    <message>
        <source>Ole Server&apos;s Current Aspect Ratio</source>
        <translation>Proportions actuelles du serveur OLE</translation>
    </message>
    <message>
        <source>Ole Server&apos;s Current Size Specification</source>
        <translation>Taille actuelle indiquée par le serveur OLE</translation>
    </message>
    <message>
        <source>Barcode Properties</source>
        <translation>Propriétés du code-barres</translation>
    </message>
    <message>
        <source>Bar Color</source>
        <translation>Couleur des barres</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Menu contextuel</translation>
    </message>
    <message>
        <source>&amp;Disable Workspace Graphics</source>
        <translation>&amp;Désactiver le graphisme de l&apos;espace de travail</translation>
    </message>
    <message>
        <source>&amp;Enable Workspace Graphics</source>
        <translation>&amp;Activer le graphisme de l&apos;espace de travail</translation>
    </message>
    <message>
        <source>Start new label file</source>
        <translation>Commencer un nouveau fichier d&apos;étiquette</translation>
    </message>
    <message>
        <source>Open Existing Label File</source>
        <translation>Ouvrir un fichier d&apos;étiquette existant</translation>
    </message>
    <message>
        <source>Save Current Label File</source>
        <translation>Enregistrer le fichier d&apos;étiquette actuel</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>Print Labels</source>
        <translation>Imprimer les étiquettes</translation>
    </message>
    <message>
        <source>Preview the Printed Sheets</source>
        <translation>Aperçu des planches imprimées</translation>
    </message>
    <message>
        <source>Select and/or Set Up Printer</source>
        <translation>Choisir et/ou configurer l&apos;imprimante</translation>
    </message>
    <message>
        <source>Modify Object Properties</source>
        <translation>Modifier les propriétés de l&apos;objet</translation>
    </message>
    <message>
        <source>Delete Object from label</source>
        <translation>Supprimer l&apos;objet de l&apos;étiquette</translation>
    </message>
    <message>
        <source>ADD OLE Object</source>
        <translation>Ajouter un objet OLE</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Ajouter un texte</translation>
    </message>
    <message>
        <source>Add Bitmap</source>
        <translation>Ajouter un bitmap</translation>
    </message>
    <message>
        <source>Add Metafile</source>
        <translation>Ajouter un métafichier</translation>
    </message>
    <message>
        <source>Add Import Field</source>
        <translation>Ajouter un champ d&apos;import</translation>
    </message>
    <message>
        <source>Add Common Input Field</source>
        <translation>Ajouter un champ de saisie commun</translation>
    </message>
    <message>
        <source>&amp;Unique Input Field</source>
        <translation>Champ de saisie &amp;unique</translation>
    </message>
    <message>
        <source>Add Serial Number</source>
        <translation>Ajouter un numéro de série</translation>
    </message>
    <message>
        <source>Add Date Field</source>
        <translation>Ajouter un champ date</translation>
    </message>
    <message>
        <source>Add Time Field</source>
        <translation>Ajouter un champ heure</translation>
    </message>
    <message>
        <source>Add Square</source>
        <translation>Ajouter un carré</translation>
    </message>
    <message>
        <source>Add Rectangle</source>
        <translation>Ajouter un rectangle</translation>
    </message>
    <message>
        <source>Add Rounded Rectangle</source>
        <translation>Ajouter un rectangle arrondi</translation>
    </message>
    <message>
        <source>Add Circle</source>
        <translation>Ajouter un cercle</translation>
    </message>
    <message>
        <source>Add Ellipse</source>
        <translation>Ajouter une ellipse</translation>
    </message>
    <message>
        <source>Add Clipboard Text</source>
        <translation>Ajouter le texte du presse-papiers</translation>
    </message>
    <message>
        <source>Add Barcode</source>
        <translation>Ajouter un code-barres</translation>
    </message>
    <message>
        <source>Ba&amp;rcode</source>
        <translation>Code-&amp;barres</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Ruler units: inches or millimetres</source>
        <translation>Unité des règles : pouces ou millimètres</translation>
    </message>
    <message>
        <source>&amp;Calibrate Printer...</source>
        <translation>É&amp;talonner l&apos;imprimante...</translation>
    </message>
    <message>
        <source>Shrink to Fit</source>
        <translation>Réduire pour ajuster</translation>
    </message>
    <message>
        <source>New from Sa&amp;mple...</source>
        <translation>Nouveau à partir d&apos;un &amp;modèle...</translation>
    </message>
    <message>
        <source>Open Rec&amp;ent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Align &amp;Objects</source>
        <translation>Aligner les &amp;objets</translation>
    </message>
    <message>
        <source>&amp;Left Edges</source>
        <translation>Bords &amp;gauches</translation>
    </message>
    <message>
        <source>&amp;Centres</source>
        <translation>&amp;Centres</translation>
    </message>
    <message>
        <source>&amp;Right Edges</source>
        <translation>Bords &amp;droits</translation>
    </message>
    <message>
        <source>&amp;Top Edges</source>
        <translation>Bords du &amp;haut</translation>
    </message>
    <message>
        <source>&amp;Middles</source>
        <translation>&amp;Milieux</translation>
    </message>
    <message>
        <source>&amp;Bottom Edges</source>
        <translation>Bords du &amp;bas</translation>
    </message>
    <message>
        <source>Distribute &amp;Across</source>
        <translation>Répartir &amp;horizontalement</translation>
    </message>
    <message>
        <source>Distribute &amp;Down</source>
        <translation>Répartir &amp;verticalement</translation>
    </message>
    <message>
        <source>Centred</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Transparent Background</source>
        <translation>Fond transparent</translation>
    </message>
    <message>
        <source>Transparent Fill</source>
        <translation>Remplissage transparent</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Propriétés de la ligne</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Couleur de la ligne</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Ligne</translation>
    </message>
    <message>
        <source>Expor&amp;t...</source>
        <translation>Expor&amp;ter...</translation>
    </message>
    <message>
        <source>Label &amp;Printer Feed...</source>
        <translation>Alimentation de l&apos;imprimante d&apos;étiq&amp;uettes...</translation>
    </message>
    <message>
        <source>Co&amp;mposed Text</source>
        <translation>Texte co&amp;mposé</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Grid size too small</source>
        <translation>Taille de grille trop petite</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Label has been modified - do you want to save before closing?</source>
        <translation>L&apos;étiquette a été modifiée – l&apos;enregistrer avant de fermer ?</translation>
    </message>
    <message>
        <source>Cannot locate import file %1</source>
        <translation>Fichier d&apos;import %1 introuvable</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Not a valid DBASE file.</source>
        <translation>Ce n&apos;est pas un fichier DBASE valide.</translation>
    </message>
    <message>
        <source>Clipboard Unavailable</source>
        <translation>Presse-papiers indisponible</translation>
    </message>
    <message>
        <source>Ole Object is currently open. Continue anyway?</source>
        <translation>L&apos;objet OLE est ouvert. Continuer quand même ?</translation>
    </message>
    <message>
        <source>%1 must be greater than 0.</source>
        <translation>%1 doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>No label type is defined yet. Use Labels, Add Label Definition to add one.</source>
        <translation>Aucun type d&apos;étiquette n&apos;est encore défini. Ajoutez-en un avec Étiquettes, Ajouter une définition d&apos;étiquette.</translation>
    </message>
    <message>
        <source>Tagwright</source>
        <translation>Tagwright</translation>
    </message>
    <message>
        <source>Cannot read the template file %1:
%2</source>
        <translation>Impossible de lire le fichier de modèles %1 :
%2</translation>
    </message>
    <message>
        <source>Invalid Width, must be an integer between 1 and 199 pixels</source>
        <translation>Largeur non valable, elle doit être un entier entre 1 et 199 pixels</translation>
    </message>
    <message>
        <source>Decimal Value Required</source>
        <translation>Valeur décimale requise</translation>
    </message>
    <message>
        <source>Field may not be blank</source>
        <translation>Le champ ne peut pas être vide</translation>
    </message>
    <message>
        <source>Invalid character in input</source>
        <translation>Caractère non valable dans la saisie</translation>
    </message>
    <message>
        <source>Validator</source>
        <translation>Validation</translation>
    </message>
    <message>
        <source>Value is not in the range %1 to %2.</source>
        <translation>La valeur n&apos;est pas comprise entre %1 et %2.</translation>
    </message>
    <message>
        <source>%1 objects selected</source>
        <translation>%1 objets sélectionnés</translation>
    </message>
    <message>
        <source>Cannot write the PDF file %1: %2.</source>
        <translation>Impossible d&apos;écrire le fichier PDF %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot write the PDF file %1.</source>
        <translation>Impossible d&apos;écrire le fichier PDF %1.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept a new page.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas accepté de nouvelle page.</translation>
    </message>
    <message>
        <source>The printer %1 reported an error; the labels may not have printed.</source>
        <translation>L&apos;imprimante %1 a signalé une erreur ; les étiquettes n&apos;ont peut-être pas été imprimées.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Barcode error: %1</source>
        <translation>Erreur de code-barres : %1</translation>
    </message>
    <message>
        <source>Warning: OLE operation failed, error code = %1.</source>
        <translation>Attention : l&apos;opération OLE a échoué, code d&apos;erreur = %1.</translation>
    </message>
    <message>
        <source>No application of this desktop opens %1 documents.</source>
        <translation>Aucune application de ce bureau n&apos;ouvre les documents %1.</translation>
    </message>
    <message>
        <source>Unable to load label definition file</source>
        <translation>Impossible de charger le fichier des définitions d&apos;étiquettes</translation>
    </message>
    <message>
        <source>Unable to save label definition file</source>
        <translation>Impossible d&apos;enregistrer le fichier des définitions d&apos;étiquettes</translation>
    </message>
    <message>
        <source>It is the same as %1 %2, which leads round in a circle.</source>
        <translation>Elle équivaut à %1 %2, ce qui tourne en rond.</translation>
    </message>
    <message>
        <source>It is the same as %1 %2, which the catalogue does not have.</source>
        <translation>Elle équivaut à %1 %2, absent du catalogue.</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 ignoré : %2</translation>
    </message>
    <message>
        <source>No stock matches.</source>
        <translation>Aucune planche ne correspond.</translation>
    </message>
    <message>
        <source>This stock cannot be used: </source>
        <translation>Cette planche est inutilisable : </translation>
    </message>
    <message>
        <source>No label template database was found: install the package glabels-data, or open a template file.</source>
        <translation>Aucune base de modèles d&apos;étiquettes trouvée : installez le paquet glabels-data ou ouvrez un fichier de modèles.</translation>
    </message>
    <message>
        <source>Its %1 is missing.</source>
        <translation>%1 manque.</translation>
    </message>
    <message>
        <source>Its %1 &quot;%2&quot; is not a length.</source>
        <translation>%1 « %2 » n&apos;est pas une longueur.</translation>
    </message>
    <message>
        <source>The linked file %1 cannot be found.</source>
        <translation>Le fichier lié %1 est introuvable.</translation>
    </message>
    <message>
        <source>No temporary folder could be made in %1: %2</source>
        <translation>Impossible de créer un dossier temporaire dans %1 : %2</translation>
    </message>
    <message>
        <source>The program %1 that opens files was not found.</source>
        <translation>Le programme %1 qui ouvre les fichiers est introuvable.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>Sans titre %1</translation>
    </message>
    <message>
        <source>Tagwright — design and print labels</source>
        <translation>Tagwright – concevoir et imprimer des étiquettes</translation>
    </message>
    <message>
        <source>1 label was printed with an error box in place of a barcode, because the barcode&apos;s data for it cannot be encoded.</source>
        <translation>1 étiquette a été imprimée avec un cadre d&apos;erreur à la place d&apos;un code-barres, car ses données de code-barres ne peuvent pas être codées.</translation>
    </message>
    <message>
        <source>%1 labels were printed with an error box in place of a barcode, because the barcode&apos;s data for them cannot be encoded.</source>
        <translation>%1 étiquettes ont été imprimées avec un cadre d&apos;erreur à la place d&apos;un code-barres, car leurs données de code-barres ne peuvent pas être codées.</translation>
    </message>
    <message>
        <source>OleObject</source>
        <translation>Objet OLE</translation>
    </message>
    <message>
        <source>Failed to start OLE Server - have you moved or deleted it?</source>
        <translation>Impossible de démarrer le serveur OLE – l&apos;avez-vous déplacé ou supprimé ?</translation>
    </message>
    <message>
        <source>The serial number has reached %1, the largest it can hold, and cannot count on. Printing stops here.</source>
        <translation>Le numéro de série a atteint %1, la plus grande valeur possible, et ne peut plus avancer. L&apos;impression s&apos;arrête ici.</translation>
    </message>
    <message>
        <source>Type a number, such as 1.5 or -0.7.</source>
        <translation>Tapez un nombre, par exemple 1.5 ou -0.7.</translation>
    </message>
    <message>
        <source>A printer is seldom off by more than 50 mm or outside 90 to 110 %: check what you measured.</source>
        <translation>Une imprimante s&apos;écarte rarement de plus de 50 mm ou hors de 90 à 110 % : vérifiez vos mesures.</translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation>Options d&apos;impression</translation>
    </message>
    <message>
        <source>The label is shown on label type %1 until you select another one.</source>
        <translation>L&apos;étiquette est affichée sur le type d&apos;étiquette %1 jusqu&apos;à ce que vous en choisissiez un autre.</translation>
    </message>
    <message>
        <source>Label Type</source>
        <translation>Type d&apos;étiquette</translation>
    </message>
    <message>
        <source>Paper: choose one from the list, or type a size such as 100 x 150 mm or 4 x 6 in.</source>
        <translation>Papier : choisissez-en un dans la liste ou tapez une taille comme 100 x 150 mm ou 4 x 6 in.</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Propriétés de la ligne</translation>
    </message>
    <message>
        <source>Unable to save the roll settings beside the label definition file</source>
        <translation>Impossible d&apos;enregistrer les réglages de rouleau à côté du fichier de définition des étiquettes</translation>
    </message>
    <message>
        <source>The linked file %1 is outside the label&apos;s folder and your documents.</source>
        <translation>Le fichier lié %1 se trouve hors du dossier de l&apos;étiquette et de vos documents.</translation>
    </message>
    <message>
        <source>%1 %2 Failed to load</source>
        <translation>%1 %2 : échec du chargement</translation>
    </message>
    <message>
        <source>continuous tape cut to the content&apos;s length</source>
        <translation>bande continue coupée à la longueur du contenu</translation>
    </message>
    <message>
        <source>continuous tape cut to the label&apos;s length</source>
        <translation>bande continue coupée à la longueur de l&apos;étiquette</translation>
    </message>
    <message>
        <source>one label per page</source>
        <translation>une étiquette par page</translation>
    </message>
    <message>
        <source>, fed sideways</source>
        <translation>, alimentée de côté</translation>
    </message>
    <message>
        <source>The roll settings %1 cannot be read: %2</source>
        <translation>Impossible de lire les réglages de rouleau %1 : %2</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>No application of this desktop opens objects of the class %1.</source>
        <translation>Aucune application de ce bureau n&apos;ouvre les objets de la classe %1.</translation>
    </message>
    <message>
        <source>The object says it is %1, but its data is %2; it is not opened.</source>
        <translation>L&apos;objet se déclare %1, mais ses données sont %2 ; il n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>The linked file %1 is not what the object says it is; it is not opened.</source>
        <translation>Le fichier lié %1 n&apos;est pas ce que l&apos;objet déclare ; il n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>The object is a program (%1); Tagwright does not run programs.</source>
        <translation>L&apos;objet est un programme (%1) ; Tagwright n&apos;exécute pas de programmes.</translation>
    </message>
    <message>
        <source>Too many documents are open or followed at once (%1).</source>
        <translation>Trop de documents sont ouverts ou suivis à la fois (%1).</translation>
    </message>
    <message>
        <source>no lock can be made beside it: the folder cannot be written</source>
        <translation>aucun verrou ne peut être créé à côté : le dossier n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>it cannot be locked</source>
        <translation>il ne peut pas être verrouillé</translation>
    </message>
    <message>
        <source>it is a folder or a device that takes no document</source>
        <translation>c&apos;est un dossier ou un périphérique qui n&apos;accepte aucun document</translation>
    </message>
    <message>
        <source>its reader did not take everything</source>
        <translation>son lecteur n&apos;a pas tout reçu</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>The import file %1 holds binary data, not text</source>
        <translation>Le fichier d&apos;importation %1 contient des données binaires, pas du texte</translation>
    </message>
    <message>
        <source>The import file %1 has a record longer than %2 characters; it is read no further</source>
        <translation>Le fichier d&apos;importation %1 a un enregistrement de plus de %2 caractères ; sa lecture s&apos;arrête là</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it holds no sheet</source>
        <translation>il ne contient aucune feuille</translation>
    </message>
    <message>
        <source>it has no sheet named %1</source>
        <translation>il n&apos;a aucune feuille nommée %1</translation>
    </message>
    <message>
        <source>its content is damaged (%1)</source>
        <translation>son contenu est endommagé (%1)</translation>
    </message>
    <message>
        <source>Cannot read the spreadsheet %1: %2</source>
        <translation>Impossible de lire le classeur %1 : %2</translation>
    </message>
    <message>
        <source>it is %1 MB, more than the %2 MB a spreadsheet may have</source>
        <translation>il fait %1 Mo, plus que les %2 Mo permis pour un classeur</translation>
    </message>
    <message>
        <source>Cannot read the database %1: %2</source>
        <translation>Impossible de lire la base de données %1 : %2</translation>
    </message>
    <message>
        <source>the Qt SQL driver %1 is not installed</source>
        <translation>le pilote Qt SQL %1 n&apos;est pas installé</translation>
    </message>
    <message>
        <source>it has no table named %1</source>
        <translation>elle n&apos;a aucune table nommée %1</translation>
    </message>
    <message>
        <source>Reading the database %1 failed: %2</source>
        <translation>La lecture de la base de données %1 a échoué : %2</translation>
    </message>
    <message>
        <source>its part %1 is missing or larger than %2 MB</source>
        <translation>sa partie %1 manque ou dépasse %2 Mo</translation>
    </message>
    <message>
        <source>its sheet %1 cannot be read</source>
        <translation>sa feuille %1 ne peut pas être lue</translation>
    </message>
    <message>
        <source>its sheet is damaged (%1)</source>
        <translation>sa feuille est endommagée (%1)</translation>
    </message>
    <message>
        <source>Definition of original label type %1 not found</source>
        <translation>Définition du type d&apos;étiquette d&apos;origine %1 introuvable</translation>
    </message>
    <message>
        <source>The label file %1 is being printed by another program, which saves its serial numbers into it. Save again when it has finished.</source>
        <translation>Le fichier d&apos;étiquettes %1 est en cours d&apos;impression par un autre programme, qui y enregistre ses numéros de série. Enregistrez à nouveau quand il aura terminé.</translation>
    </message>
    <message>
        <source>The label file %1 has changed on disk since it was opened here (a print may have saved its serial numbers into it). Save over it?</source>
        <translation>Le fichier d&apos;étiquettes %1 a changé sur le disque depuis son ouverture ici (une impression y a peut-être enregistré ses numéros de série). L&apos;écraser ?</translation>
    </message>
    <message>
        <source>Calibration sheet for %1: the centre of the cross should lie %2 mm from the left and %2 mm from the top edge.</source>
        <translation>Feuille d&apos;étalonnage pour %1 : le centre de la croix doit se trouver à %2 mm du bord gauche et à %2 mm du bord supérieur.</translation>
    </message>
    <message>
        <source>Pictures are exported as PNG or SVG files: name the file %1.png or %1.svg.</source>
        <translation>Les images sont exportées en fichiers PNG ou SVG : nommez le fichier %1.png ou %1.svg.</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>aucune image</translation>
    </message>
    <message>
        <source>the picture %1</source>
        <translation>l&apos;image %1</translation>
    </message>
    <message>
        <source>%1 pictures %2 to %3</source>
        <translation>%1 images, de %2 à %3</translation>
    </message>
    <message>
        <source>Cannot write the picture %1: %2.</source>
        <translation>Impossible d&apos;écrire l&apos;image %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot write the picture %1: something other than a file is there.</source>
        <translation>Impossible d&apos;écrire l&apos;image %1 : autre chose qu&apos;un fichier s&apos;y trouve.</translation>
    </message>
    <message>
        <source>Rendering to Device Driver</source>
        <translation>Rendu vers le pilote de périphérique</translation>
    </message>
    <message>
        <source>Each label prints on a page of its own, %1</source>
        <translation>Chaque étiquette est imprimée sur sa propre page, %1</translation>
    </message>
    <message>
        <source>cannot read the calibration file %1: %2</source>
        <translation>impossible de lire le fichier d&apos;étalonnage %1 : %2</translation>
    </message>
    <message>
        <source>the calibration file %1: %2 is not a number</source>
        <translation>le fichier d&apos;étalonnage %1 : %2 n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>the calibration file %1 moves by more than 50 mm or scales outside 90 to 110 %</source>
        <translation>le fichier d&apos;étalonnage %1 décale de plus de 50 mm ou met à l&apos;échelle hors de 90 à 110 %</translation>
    </message>
    <message>
        <source>No printer is set up. Choose a printer, or a PDF file to print to, in File, Printer Setup.</source>
        <translation>Aucune imprimante n&apos;est configurée. Choisissez une imprimante, ou un fichier PDF où imprimer, dans Fichier, Configuration de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>The printer %1 cannot be used. Check that it is switched on and connected, or choose another in File, Printer Setup.</source>
        <translation>L&apos;imprimante %1 ne peut pas être utilisée. Vérifiez qu&apos;elle est allumée et connectée, ou choisissez-en une autre dans Fichier, Configuration de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Printer calibration: none (PDF)</source>
        <translation>Étalonnage de l&apos;imprimante : aucun (PDF)</translation>
    </message>
    <message>
        <source>Printer calibration: %1</source>
        <translation>Étalonnage de l&apos;imprimante : %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Nothing to print</source>
        <translation>Rien à imprimer</translation>
    </message>
    <message>
        <source>The job needs more than %1 pages, the most one print can make. Print it in parts.</source>
        <translation>La tâche demande plus de %1 pages, le maximum pour une impression. Imprimez-la en plusieurs fois.</translation>
    </message>
    <message>
        <source>A sheet of this stock has %1 positions: skip 0 to %2 of them.</source>
        <translation>Une planche de ce support a %1 emplacements : sautez-en de 0 à %2.</translation>
    </message>
    <message>
        <source>The modules are %1 mm wide, less than %2 mm: the code may not scan. Make the object larger.</source>
        <translation>Les modules font %1 mm de large, moins de %2 mm : le code risque de ne pas être lu. Agrandissez l&apos;objet.</translation>
    </message>
    <message>
        <source>the serial number cannot count past %1</source>
        <translation>le numéro de série ne peut pas dépasser %1</translation>
    </message>
    <message>
        <source>it places %1 x %2 labels on a sheet, where 1 to %3 across and down are possible</source>
        <translation>il place %1 x %2 étiquettes sur une planche, alors que 1 à %3 en largeur et en hauteur sont possibles</translation>
    </message>
    <message>
        <source>The label definition file is full: it holds %1 label types. Delete one before adding another.</source>
        <translation>Le fichier de définitions d&apos;étiquettes est plein : il contient %1 types d&apos;étiquettes. Supprimez-en un avant d&apos;en ajouter un autre.</translation>
    </message>
    <message>
        <source>The printer&apos;s paper</source>
        <translation>Le papier de l&apos;imprimante</translation>
    </message>
    <message>
        <source>The label stock settings %1 cannot be read: %2.</source>
        <translation>Impossible de lire les réglages de support d&apos;étiquettes %1 : %2.</translation>
    </message>
    <message>
        <source>it holds no list of label types</source>
        <translation>il ne contient aucune liste de types d&apos;étiquettes</translation>
    </message>
    <message>
        <source>The label stock settings %1 cannot be written: %2.</source>
        <translation>Impossible d&apos;écrire les réglages de support d&apos;étiquettes %1 : %2.</translation>
    </message>
    <message>
        <source>Its labels overlap: each is %1 wide, but they are only %2 apart.</source>
        <translation>Ses étiquettes se chevauchent : chacune fait %1 de large, mais elles ne sont qu&apos;à %2 d&apos;écart.</translation>
    </message>
    <message>
        <source>Its labels overlap: each is %1 high, but they are only %2 apart.</source>
        <translation>Ses étiquettes se chevauchent : chacune fait %1 de haut, mais elles ne sont qu&apos;à %2 d&apos;écart.</translation>
    </message>
    <message>
        <source>Its labels have a shape (%1) that a label type cannot hold.</source>
        <translation>Ses étiquettes ont une forme (%1) qu&apos;un type d&apos;étiquette ne peut pas représenter.</translation>
    </message>
    <message>
        <source>The template places no labels on its sheet.</source>
        <translation>Le modèle ne place aucune étiquette sur sa planche.</translation>
    </message>
    <message>
        <source>It has %1 × %2 labels; a label type holds 1 to %3 across and down.</source>
        <translation>Il a %1 × %2 étiquettes ; un type d&apos;étiquette en contient de 1 à %3 en largeur et en hauteur.</translation>
    </message>
    <message>
        <source>Its first label starts outside the sheet.</source>
        <translation>Sa première étiquette commence hors de la planche.</translation>
    </message>
</context>
<context>
    <name>TCanvasAccessible</name>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab choose an object, the arrow keys move it, Shift and the arrow keys size it</source>
        <translation>Tab et Maj+Tab choisissent un objet, les flèches le déplacent, Maj et les flèches le redimensionnent</translation>
    </message>
    <message>
        <source>%1 by %2 pixels at %3, %4</source>
        <translation>%1 sur %2 pixels à %3, %4</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>, verrouillé</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Tagwright Help</source>
        <translation>Aide de Tagwright</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>The help is in English only.</source>
        <translation>L&apos;aide n&apos;existe qu&apos;en anglais.</translation>
    </message>
</context>
<context>
    <name>TLabObjWindow</name>
    <message>
        <source>Text Object</source>
        <translation>Objet texte</translation>
    </message>
    <message>
        <source>Bitmap Object</source>
        <translation>Objet bitmap</translation>
    </message>
    <message>
        <source>MetaFile Object</source>
        <translation>Objet métafichier</translation>
    </message>
    <message>
        <source>Clipboard Text Object</source>
        <translation>Objet texte du presse-papiers</translation>
    </message>
    <message>
        <source>Common Input Field Object</source>
        <translation>Champ de saisie commun</translation>
    </message>
    <message>
        <source>Unique Input Field Object</source>
        <translation>Champ de saisie unique</translation>
    </message>
    <message>
        <source>Import Object</source>
        <translation>Objet d&apos;import</translation>
    </message>
    <message>
        <source>Ole Object</source>
        <translation>Objet OLE</translation>
    </message>
    <message>
        <source>Barcode Object</source>
        <translation>Objet code-barres</translation>
    </message>
    <message>
        <source>Serial Number Object</source>
        <translation>Objet numéro de série</translation>
    </message>
    <message>
        <source>Date Object</source>
        <translation>Objet date</translation>
    </message>
    <message>
        <source>Time Object</source>
        <translation>Objet heure</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
</context>
</TS>
