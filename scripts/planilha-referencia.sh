#!/usr/bin/env bash
# Computes the reference table of the interest workbook's formulas again with LibreOffice Calc
# (headless), a spreadsheet program that is not ours: tests/xls/referencia-planilha.tsv keeps, for
# each case, its name, whether the bordereau screen runs it too, its variables and its formula;
# this script rewrites the values LibreOffice computes for it (the value, and for the screen's
# cases the interest in cents and the net) and leaves the rest of the file as it is.
# Usage: bash scripts/planilha-referencia.sh [TABLE]   (default tests/xls/referencia-planilha.tsv)
#
# It installs the Debian package libreoffice-calc-nogui first (as root; nothing else needs it, not
# even CI, which runs the recorded table through our evaluator). The cases go to LibreOffice as a
# spreadsheet without computed values, each variable in a cell of its own row, and LibreOffice,
# with a private profile that recalculates every formula of a file it loads, writes them back
# computed. A number is kept exactly: LibreOffice writes 15 significant digits, so a second pass
# subtracts those digits from the value without rounding (RAWSUBTRACT) and the table records the
# double they add up to, in its shortest form.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
tabela=$(realpath "${1:-tests/xls/referencia-planilha.tsv}")

if ! command -v soffice >/dev/null; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends libreoffice-calc-nogui
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/perfil/user" "$tmp/entrada" "$tmp/saida"
# Recalculate every formula on load (0: always), for our own and the other formats alike.
cat >"$tmp/perfil/user/registrymodifications.xcu" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="ODFRecalcMode" oor:op="fuse"><value>0</value></prop></item>
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="OOXMLRecalcMode" oor:op="fuse"><value>0</value></prop></item>
</oor:items>
EOF

calcula() {  # calcula ENTRADA.fods -> saida/ENTRADA.fods
  rm -f "$tmp/saida/$(basename "$1")"
  soffice -env:UserInstallation="file://$tmp/perfil" --headless --norestore \
    --convert-to fods --outdir "$tmp/saida" "$1" >/dev/null 2>&1
  test -s "$tmp/saida/$(basename "$1")" || { echo "planilha-referencia: LibreOffice computed nothing" >&2; exit 1; }
}

cat >"$tmp/planilha.py" <<'EOF'
import html, os, re, sys, xml.etree.ElementTree as ET

fase, tmp, tabela = sys.argv[1], sys.argv[2], sys.argv[3]
NS = {"office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
      "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
      "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
      "of": "urn:oasis:names:tc:opendocument:xmlns:of:1.2",
      "calcext": "urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0"}
O, T, C = ("{%s}" % NS[n] for n in ("office", "table", "calcext"))
COLUNAS = 3  # A the formula, B its interest in cents, C the net (the screen's cases); then the variables
# The kinds of number cells: a formula ending in a percentage ("12.5%") gives a percentage.
NUMEROS = ("float", "percentage", "currency")

def casos():
    for linha in open(tabela, encoding="utf-8").read().splitlines():
        if linha.startswith("#") or not linha.strip():
            continue
        c = linha.split("\t")
        yield c[0], c[1] == "S", [tuple(v.split("=", 1)) for v in c[2].split(";") if v], c[3]

# Our formula in the file's notation: arguments split by ";", TRUE() and FALSE(), each variable
# the cell of its row that holds it.
def formula(texto, linha, nomes):
    partes = re.split(r'("(?:[^"]|"")*")', texto.lstrip("="))
    def nome(m):
        if m.group(2):  # a function
            return m.group(0)
        n = m.group(1).upper()
        if n in ("TRUE", "FALSE"):
            return n + "()"
        return "[.%s%d]" % (chr(ord("A") + COLUNAS + nomes.index(n)), linha)
    return "".join(p if i % 2 else re.sub(r"(?<![0-9.A-Za-z_])([A-Za-z_][A-Za-z0-9_.]*)(\s*\()?", nome, p.replace(",", ";"))
                   for i, p in enumerate(partes))

def grava(arquivo, linhas):
    def celula(c):
        if c is None:
            return "<table:table-cell/>"
        tipo, v = c
        if tipo == "f":
            return '<table:table-cell table:formula="of:=%s"/>' % html.escape(v, quote=True)
        return '<table:table-cell office:value-type="float" office:value="%s"/>' % v
    corpo = "\n".join("<table:table-row>%s</table:table-row>" % "".join(map(celula, l)) for l in linhas)
    with open(arquivo, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<office:document xmlns:office="%(office)s" '
                'xmlns:table="%(table)s" xmlns:text="%(text)s" xmlns:of="%(of)s" office:version="1.2" '
                'office:mimetype="application/vnd.oasis.opendocument.spreadsheet"><office:body><office:spreadsheet>'
                '<table:table table:name="Sheet1">\n' % NS + corpo +
                "\n</table:table></office:spreadsheet></office:body></office:document>\n")

def le(arquivo):
    linhas = []
    for row in ET.parse(arquivo).iter(T + "table-row"):
        cs = []
        for c in row.findall(T + "table-cell"):
            cs += [c] * min(int(c.get(T + "number-columns-repeated", "1")), 64)
        # Rows alike (empty ones) come as one, repeated.
        linhas += [cs] * min(int(row.get(T + "number-rows-repeated", "1")), 10000)
    return linhas

# A computed cell as the table writes it: a number (its 15 digits here), TRUE or FALSE, an error
# code, a text in double quotes.
def valor(c):
    if c.get(C + "value-type") == "error":
        return "erro", "".join(c.itertext()).strip()
    tipo = c.get(O + "value-type")
    if tipo in NUMEROS:
        return "numero", c.get(O + "value")
    if tipo == "boolean":
        return "verdade", "TRUE" if c.get(O + "boolean-value") == "true" else "FALSE"
    if tipo == "string":
        return "texto", '"%s"' % (c.get(O + "string-value") or "".join(c.itertext()).strip())
    return "vazio", ""

def entradas():
    for n, (nome, tela, vs, f) in enumerate(casos(), start=1):
        nomes = [v[0].upper() for v in vs]
        a = formula(f, n, nomes)
        formulas = [a, None, None]
        if tela:
            titulo = "[.%s%d]" % (chr(ord("A") + COLUNAS + nomes.index("VALOR")), n)
            formulas[1:] = ["ROUND(%s;2)" % a, "ROUND(%s-ROUND(%s;2);2)" % (titulo, a)]
        yield formulas, [("n", v[1]) for v in vs]

if fase == "casos":
    grava(os.path.join(tmp, "entrada", "casos.fods"),
          [[("f", f) if f else None for f in formulas] + vs for formulas, vs in entradas()])
elif fase == "restos":
    # Each number computed, less its 15 digits, without rounding.
    linhas = []
    for (formulas, vs), cs in zip(entradas(), le(os.path.join(tmp, "saida", "casos.fods"))):
        linha = []
        for f, c in zip(formulas, cs):
            tipo, v = valor(c)
            linha.append(("f", "ORG.LIBREOFFICE.RAWSUBTRACT(%s;%s)" % (f, v)) if f and tipo == "numero" else None)
        linhas.append(linha + [None] * (COLUNAS - len(linha)) + vs)
    grava(os.path.join(tmp, "entrada", "restos.fods"), linhas)
else:
    computados = le(os.path.join(tmp, "saida", "casos.fods"))
    restos = le(os.path.join(tmp, "saida", "restos.fods"))
    def texto(n, coluna):
        tipo, v = valor(computados[n][coluna])
        if tipo != "numero":
            return v
        resto = restos[n][coluna]
        if resto.get(O + "value-type") not in NUMEROS:
            sys.exit("planilha-referencia: no exact value in row %d" % (n + 1))
        exato = repr(float(v) + float(resto.get(O + "value")))
        return exato[:-2] if exato.endswith(".0") else exato
    saida, n = [], 0
    for linha in open(tabela, encoding="utf-8").read().splitlines():
        if linha.startswith("#") or not linha.strip():
            saida.append(linha)
            continue
        c = linha.split("\t")[:4]
        c += [texto(n, 0)] + ([texto(n, 1), texto(n, 2)] if c[1] == "S" else [])
        saida.append("\t".join(c))
        n += 1
    with open(tabela, "w", encoding="utf-8") as f:
        f.write("\n".join(saida) + "\n")
    print("planilha-referencia: %d cases computed by LibreOffice into %s" % (n, tabela))
EOF

python3 "$tmp/planilha.py" casos "$tmp" "$tabela"
calcula "$tmp/entrada/casos.fods"
python3 "$tmp/planilha.py" restos "$tmp" "$tabela"
calcula "$tmp/entrada/restos.fods"
python3 "$tmp/planilha.py" tabela "$tmp" "$tabela"
