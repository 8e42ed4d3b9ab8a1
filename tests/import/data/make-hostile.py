# Writes crafted spreadsheets from cells.xlsx and cells.ods with Python's zipfile: a row numbered
# far past a sheet's last row, a cell repeated past a sheet's width, spaces repeated a billion
# times, and a row repeated a million times behind the last one.
import re, zipfile

def rewrite(source, target, part, change):
    with zipfile.ZipFile(source) as src, zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as dst:
        for item in src.infolist():
            data = src.read(item.filename)
            dst.writestr(item, change(data) if item.filename == part else data)

rewrite("cells.xlsx", "hostile-rows.xlsx", "xl/worksheets/sheet1.xml",
        lambda d: d.replace(b'<row r="3"', b'<row r="4000000000"', 1).replace(b'r="A3"', b'r="XFE3"', 1))
rewrite("cells.ods", "hostile-repeats.ods", "content.xml",
        lambda d: re.sub(rb"(<table:table-row[^>]*>)", rb'\1<table:table-cell table:number-columns-repeated="2000000000"><text:p>x<text:s text:c="1000000000"/></text:p></table:table-cell>', d, count=1)
        .replace(b"</table:table>", b'<table:table-row table:number-rows-repeated="1000000000"><table:table-cell table:number-columns-repeated="1024"/></table:table-row></table:table>', 1))
