#pragma once

// The text of a window's manual made into the HTML its PDF is printed from. The source is UTF-8 text
// with a few marks at the start of a line: "# " the title, "## " a section, "### " a subsection,
// "- " an item of a list, whose indented lines go on with it; "**text**" is bold anywhere within one
// paragraph, heading or item, and "\*" is an asterisk as it stands. An empty line ends a paragraph;
// the lines of a paragraph are joined.
//
// The manuals speak to the person, who reads a button's caption without its access key: a "&"
// before a letter ("&Parametri") is refused, as a "**" left without its pair, by the line it is on.

#include <QString>

namespace manuali {

struct Manuale_Html {
  QString corpo;   // the body's HTML
  QString titolo;  // the text of the first "# " line
  // Empty when the source is sound; else the first fault, "line <n>: ...", and no HTML.
  QString errore;
};

Manuale_Html Converti_Manuale(const QString& testo);

}  // namespace manuali
