#!/bin/sh
# Writes the spreadsheet and delimited-text fixtures of the import tests again. Needs Debian's
# python3-openpyxl and libreoffice-calc-nogui; the tests only read the files this wrote.
set -e
cd "$(dirname "$0")"
/usr/bin/python3 make-cells.py
soffice --headless --convert-to ods cells.xlsx >/dev/null
# LibreOffice's CSV filter: separator, quote, character set (76 UTF-8, 65535 UTF-16, 1 Windows-1252),
# first line, cell formats, language, quote all text cells, detect numbers, save cells as shown.
export_csv() {  # name separator charset quoteall
  soffice --headless --convert-to "csv:Text - txt - csv (StarCalc):$2,34,$3,1,,0,$4,true,true" \
    --outdir lo cells.ods >/dev/null
  mv lo/cells.csv "$1"
}
mkdir -p lo
export_csv lo-comma-utf8.csv 44 76 false
export_csv lo-semicolon-utf8.csv 59 76 false
export_csv lo-tab-utf8.csv 9 76 false
export_csv lo-quoteall-utf8.csv 44 76 true
export_csv lo-comma-utf16.csv 44 65535 false
mv lo/*.csv . 2>/dev/null || true
rmdir lo
