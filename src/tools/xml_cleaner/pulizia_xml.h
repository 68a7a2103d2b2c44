#pragma once

// The cleaning of a text (XML) file for the outside bodies that refuse some characters: each
// character of the set is replaced by a plain one, one character for one, so every line keeps its
// length; lines end at CR or CR LF and every line of the copy ends with CR LF.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace tools {

// The built-in set, in the order in which the characters are handled.
inline const QString Caratteri_Non_Ammessi_Iniziali = QStringLiteral("£(éèòà°§ùì`");

// The plain character that takes the place of `carattere` (a blank for any added one).
QChar Sostituto_Carattere_Xml(QChar carattere);

// Replaces in `riga`, character of `insieme` after character, every occurrence by its substitute,
// adding one to `conta` for each. A character is looked for once along the line, so one whose
// substitute is itself (an added blank) ends its scan too.
void Ctrl_Car_Speciali(QString& riga, const QString& insieme, qint32& conta);

// How a source is read and its copy written.
enum class Codifica_Xml {
  Windows1252,  // one character a byte, as the offices' files have always been
  Utf8,         // a byte-order mark, an encoding="UTF-8" declaration, or undeclared valid UTF-8
};

struct Sorgente_Xml {
  Codifica_Xml codifica = Codifica_Xml::Windows1252;
  bool bom = false;           // the UTF-8 byte-order mark, written back at the head of the copy
  QByteArray dati;            // the source's bytes, the byte-order mark included
  // The lines of a source cleaned by characters, views into `dati` without their ends (a lone LF
  // stays inside a line); a byte-wise source is cleaned from `dati` in one pass and has none here.
  QList<QByteArrayView> righe;
  int rigaNonValida = 0;      // declared UTF-8 whose bytes are not: the first wrong line (from 1)
};

// Splits the bytes of a source into lines and finds how they are written.
Sorgente_Xml Leggi_Sorgente_Xml(const QByteArray& dati);

// The bytes of the cleaned copy of `sorgente` (which must have no wrong line).
QByteArray Copia_Pulita_Xml(const Sorgente_Xml& sorgente, const QString& insieme, qint32& conta);
// The same bytes handed to `scrivi` in pieces, one after the other, for a file written as it is
// made; a failure thrown by `scrivi` passes on.
void Scrivi_Copia_Pulita_Xml(const Sorgente_Xml& sorgente, const QString& insieme, qint32& conta,
                             const std::function<void(QByteArrayView)>& scrivi);

}  // namespace tools
