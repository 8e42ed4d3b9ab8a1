/*
 * Supplies the template XML that the catalogue tests write to disk. One function wraps elements in
 * a complete document, and the other returns a fixed set of them, so a test passes the second
 * through the first and saves the bytes in its own folder. Other tests wrap elements of their own
 * in the same way. The set mixes ordinary sheets with shapes, papers and faults that a reader must
 * tell apart. Tests find sheets by part and description, so a change to either can break a search
 * or an expected name.
 */
#pragma once
// Small template files for the catalogue tests, written into a test's own folder.
#include "support/TempFolder.h"

#include <QByteArray>
#include <QString>

// A template file holding the given <Template> elements.
inline QByteArray TemplateFile(const QByteArray& templates) {
  return "<?xml version=\"1.0\"?>\n<Glabels-templates xmlns=\"http://glabels.org/xmlns/3.0/\">\n" + templates +
         "</Glabels-templates>\n";
}

// The sheets the conversion table and the dialog tests use.
inline QByteArray FixtureTemplates() {
  // MM1 and CM1 describe the same sheet, as 6.35cm is 63.5mm. PC1 and PT1 have labels of equal
  // size: 15pc at 12 points each is 180, or 2.5 inches. NEAR has labels 38.2 mm high at a pitch of
  // 38.1, an overlap of 0.1 mm, while OVER overlaps by 38 - 30 = 8 mm. L-MM1 borrows another
  // part's layout, LOST refers to a part that is not here, and BAD has a width that is no number.
  // "Overlapping" must stay in one description only.
  return R"(
<Template brand="Test" part="IN1" size="US-Letter" _description="Address labels">
  <Meta category="label"/><Meta category="mail"/>
  <Label-rectangle id="0" width="2.625in" height="1in" round="0.0625in">
    <Markup-margin size="0.0625in"/>
    <Layout nx="3" ny="10" x0="0.15625in" y0="0.5in" dx="2.78125in" dy="1in"/>
  </Label-rectangle>
</Template>
<Template brand="Test" part="MM1" size="A4" description="Sheet 21">
  <Meta category="label"/>
  <Label-rectangle id="0" width="63.5mm" height="38.1mm">
    <Layout nx="3" ny="7" x0="7.2mm" y0="15.15mm" dx="66mm" dy="38.1mm"/>
  </Label-rectangle>
</Template>
<Template brand="Test" part="L-MM1" equiv="MM1"/>
<Template brand="Test" part="CM1" size="A4" _description="Sheet 21 in cm">
  <Label-rectangle id="0" width="6.35cm" height="3.81cm">
    <Layout nx="3" ny="7" x0="0.72cm" y0="1.515cm" dx="6.6cm" dy="3.81cm"/>
  </Label-rectangle>
</Template>
<Template brand="Test" part="PC1" size="A4" _description="Picas">
  <Label-rectangle id="0" width="15pc" height="6pc">
    <Layout nx="3" ny="10" x0="1pc" y0="3pc" dx="16pc" dy="6pc"/>
  </Label-rectangle>
</Template>
<Template brand="Test" part="PT1" size="US-Letter" _description="Points">
  <Label-rectangle id="0" width="180" height="72">
    <Layout nx="3" ny="10" x0="36" y0="72" dx="198" dy="72"/>
  </Label-rectangle>
</Template>
<Template brand="Test" part="RND" size="US-Letter" _description="Round labels">
  <Meta category="round-label"/>
  <Label-round id="0" radius="0.75in">
    <Layout nx="4" ny="5" x0="0.5in" y0="0.75in" dx="2in" dy="2in"/>
  </Label-round>
</Template>
<Template brand="Test" part="ELL" size="A4" _description="Oval labels">
  <Label-ellipse id="0" width="60mm" height="40mm">
    <Layout nx="3" ny="6" x0="10mm" y0="15mm" dx="65mm" dy="45mm"/>
  </Label-ellipse>
</Template>
<Template brand="Test" part="CD" size="A4" _description="CD labels">
  <Label-cd id="0" radius="58.5mm" hole="20.5mm" waste="3mm">
    <Layout nx="1" ny="2" x0="46.5mm" y0="20mm" dx="0" dy="140mm"/>
  </Label-cd>
</Template>
<Template brand="Test" part="TWO" size="A4" _description="Case and spine">
  <Label-rectangle id="0" width="100mm" height="20mm">
    <Layout nx="1" ny="2" x0="10mm" y0="10mm" dx="0" dy="30mm"/>
    <Layout nx="2" ny="1" x0="10mm" y0="200mm" dx="110mm" dy="0"/>
  </Label-rectangle>
</Template>
<Template brand="Test" part="NEAR" size="A4" _description="Rounded numbers">
  <Label-rectangle id="0" width="63.5mm" height="38.2mm">
    <Layout nx="3" ny="7" x0="7.2mm" y0="15.15mm" dx="66mm" dy="38.1mm"/>
  </Label-rectangle>
</Template>
<Template brand="Test" part="OVER" size="A4" _description="Overlapping">
  <Label-rectangle id="0" width="60mm" height="38mm">
    <Layout nx="3" ny="7" x0="5mm" y0="5mm" dx="65mm" dy="30mm"/>
  </Label-rectangle>
</Template>
<Template brand="Test" part="ROLL" size="roll" width="62mm" _description="Continuous tape">
  <Label-rectangle id="0" width="62mm" height="100mm">
    <Layout nx="1" ny="1" x0="0" y0="0" dx="0" dy="0"/>
  </Label-rectangle>
</Template>
<Template brand="Test" part="TAPE" size="roll" width="62mm" _description="Endless tape">
  <Label-continuous id="0" width="62mm" min_height="10mm" max_height="1000mm" default_height="150mm"/>
</Template>
<Template brand="Test" part="TWIN" size="roll" width="60mm" _description="Pair across">
  <Label-rectangle id="0" width="25mm" height="15mm">
    <Layout nx="2" ny="1" x0="3mm" y0="1mm" dx="29mm" dy="17mm"/>
  </Label-rectangle>
</Template>
<Template brand="Test" part="DYMO" size="Other" width="28mm" height="89mm" _description="Address">
  <Label-rectangle id="0" width="28mm" height="89mm"><Layout nx="1" ny="1" x0="0" y0="0" dx="0" dy="0"/></Label-rectangle>
</Template>
<Template brand="Test" part="MANY" size="A4" _description="Tiny dots">
  <Label-round id="0" radius="0.5mm">
    <Layout nx="150" ny="2" x0="1mm" y0="1mm" dx="1.2mm" dy="1.2mm"/>
  </Label-round>
</Template>
<Template brand="Test" part="PATH" size="A4" _description="Star shapes">
  <Label-path id="0" d="M 0 0 L 10 10"><Layout nx="2" ny="2" x0="0" y0="0" dx="20" dy="20"/></Label-path>
</Template>
<Template brand="Test" part="BAD" size="A4" _description="Bad length">
  <Label-rectangle id="0" width="wide" height="20mm"><Layout nx="1" ny="1" x0="0" y0="0"/></Label-rectangle>
</Template>
<Template brand="Test" part="LOST" equiv="NOWHERE"/>
)";
}
