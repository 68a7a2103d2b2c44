/*
 * Turns code lists and document codes into areas, codes and widths, and reads recordset columns as
 * text under shared rules for nulls and dates. Testo_Campo and Data_Campo raise an error on a null
 * where the _Se variants return nothing, so a caller chooses by whether an empty field is
 * expected. Reads by plain name go through valoreCampo and a cache of column positions.
 * QVALSTAL::contesto() bundles the window's recordsets and choices for the value readers.
 */
#include "prints/students/codici_alunni.h"

#include "output/formatta.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/posizioni_campi.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"
#include "prints/students/qvalstal.h"
#include "shell/date.h"
#include "shell/messaggi.h"

#include <QDate>
#include <QDateTime>

#include <cstddef>
#include <span>

namespace prints::students {

double Valore_Testo(const QString& testo, bool* ok) {
  return output::Valore_Numero(testo, ok);
}

std::vector<int> Codici_Campo_Alunni(const QString& lista) {
  std::vector<int> codici;
  for (qsizetype i = 0; i + 1 < lista.size(); i += 2) {
    const QString coppia = lista.mid(i, 2);
    bool ok = false;
    const int codice = coppia.toInt(&ok);
    // The digit tests turn away pairs such as "+5" and "-1", which toInt accepts. "0512030" gives
    // 5, 12 and 3; its last "0" has no partner.
    if (ok && coppia[0].isDigit() && coppia[1].isDigit()) codici.push_back(codice);
  }
  return codici;
}

// Areas count from 0 and the width tables from 1, so area 1 reads Lunghezze_Area_2. Codes are
// mapped before the lookup: family code 30 takes the width of code 6, while 48 and 49 stay as they
// are.
int Larghezza_Campo_Alunni(const output::Lunghezze_Aree& lunghezze, int area, int codice) {
  if (area == 0 && codice == 30) codice = 2;
  if (area == 1 && codice >= 24 && codice <= 47) codice -= 24;
  const auto di = [codice](std::span<const int> larghezze) {
    return codice >= 0 && std::size_t(codice) < larghezze.size() ? larghezze[std::size_t(codice)] : 0;
  };
  switch (area) {
    case 0: return di(lunghezze.Lunghezze_Area_1);
    case 1: return di(lunghezze.Lunghezze_Area_2);
    case 2: return di(lunghezze.Lunghezze_Area_3);
    case 3: return di(lunghezze.Lunghezze_Area_4);
    case 4: return di(lunghezze.Lunghezze_Area_5);
    default: return 0;
  }
}

std::optional<Campo_Documento_Alunni> Campo_Da_Codice_Documento(int codiceDocumento) {
  const int d = codiceDocumento;
  if (d >= 100 && d <= 149) return Campo_Documento_Alunni{0, d - 100, 0};
  if (d >= 150 && d <= 173) return Campo_Documento_Alunni{1, d - 150, 0};
  // The second family slot keeps counting from 150, so document code 180 becomes code 30 of slot
  // 1, the numbering that Larghezza_Campo_Alunni folds back by 24. Codes 250 to 299 give no field.
  if (d >= 174 && d <= 199) return Campo_Documento_Alunni{1, d - 150, 1};
  if (d >= 200 && d <= 249) return Campo_Documento_Alunni{2, d - 200, 0};
  if (d >= 300 && d <= 349) return Campo_Documento_Alunni{3, d - 300, 0};
  if (d >= 350 && d <= 389) return Campo_Documento_Alunni{4, d - 350, 0};
  return std::nullopt;
}

QString Testo_Campo(const platform::db::Recordset& rs, const QString& colonna) {
  const QVariant v = rs.value(colonna);
  if (v.isNull()) throw platform::Errore(platform::codici::UsoNonValidoNull);
  const int tipo = v.metaType().id();
  // The stored type decides whether the date form is used, not the look of the text, so a date
  // kept as a string is read as ordinary text.
  if (tipo == QMetaType::QDateTime || tipo == QMetaType::QDate) return Data_Campo(rs, colonna);
  return rs.text(colonna);
}

namespace {

// The cache outlives the call and is separate for each thread, so threads do not share its state.
int posizioneCampo(const platform::db::Recordset& rs, const char* nome) {
  // The builders name some eighty fields of every student, of his row and of his school situations.
  thread_local platform::db::Posizioni_Campi posizioni;
  return posizioni.posizione(rs, nome);
}

// The current row's value of the field `nome`, with the errors of a read by name: 3265 for an
// unknown field, 3021 without a current row.
const QVariant& valoreCampo(const platform::db::Recordset& rs, const char* nome) {
  // A negative position still goes to valueAt, together with the name, so that the recordset
  // raises the error. The result is a reference, not a copy.
  const int indice = posizioneCampo(rs, nome);
  if (indice >= 0) return rs.valueAt(indice);
  return rs.valueAt(-1, QString::fromLatin1(nome));
}

// A value that is not null as Testo_Campo gives it.
QString testoDi(const QVariant& v) {
  const int tipo = v.metaType().id();
  if (tipo == QMetaType::QDateTime || tipo == QMetaType::QDate) return shell::Data_Da_Valore(v);
  return platform::text::valueToText(v);
}

bool nullo(const QVariant& v) {
  return !v.isValid() || v.isNull();
}

}  // namespace

QString Testo_Campo(const platform::db::Recordset& rs, const char* colonna) {
  const QVariant& v = valoreCampo(rs, colonna);
  if (nullo(v)) throw platform::Errore(platform::codici::UsoNonValidoNull);
  return testoDi(v);
}

bool Campo_Nullo(const platform::db::Recordset& rs, const char* colonna) {
  return nullo(valoreCampo(rs, colonna));
}

QString Data_Campo(const platform::db::Recordset& rs, const QString& colonna) {
  const QVariant v = rs.value(colonna);
  if (v.isNull()) throw platform::Errore(platform::codici::UsoNonValidoNull);
  return shell::Data_Da_Valore(v);
}

std::optional<QString> Testo_Campo_Se(const platform::db::Recordset& rs, const char* colonna) {
  const QVariant& v = valoreCampo(rs, colonna);
  if (nullo(v)) return std::nullopt;
  return testoDi(v);
}

const QVariant& Valore_Campo(const platform::db::Recordset& rs, const char* colonna) {
  return valoreCampo(rs, colonna);
}

int Posizione_Campo(const platform::db::Recordset& rs, const char* colonna) {
  return posizioneCampo(rs, colonna);
}

// Unlike Testo_Campo, this has no null test and no date form: the value goes straight to the
// general conversion.
QString Testo_Di(const platform::db::Recordset& rs, const char* colonna) {
  return platform::text::valueToText(valoreCampo(rs, colonna));
}

std::optional<QString> Data_Campo_Se(const platform::db::Recordset& rs, const QString& colonna) {
  if (rs.isNull(colonna)) return std::nullopt;
  return Data_Campo(rs, colonna);
}

std::optional<QString> Data_Campo_Se(const platform::db::Recordset& rs, const char* colonna) {
  const QVariant& v = valoreCampo(rs, colonna);
  if (nullo(v)) return std::nullopt;
  return shell::Data_Da_Valore(v);
}

// An exception that is not a platform::Errore carries no number of its own and is reported under
// the shell's internal one.
long Numero_Errore(const std::exception& errore) {
  if (const auto* e = dynamic_cast<const platform::Errore*>(&errore)) return e->numero();
  return shell::Errore_Interno;
}

QString Descrizione_Errore(const std::exception& errore) {
  if (const auto* e = dynamic_cast<const platform::Errore*>(&errore)) return e->descrizione();
  return QString::fromUtf8(errore.what());
}

void Mostra_Errore_Campo(platform::Ambiente& ambiente, int codice, const QString& dellaSub,
                         const QString& resto, const std::exception& errore) {
  ambiente.host().messageBox(QStringLiteral("Si è verificato un errore sul campo ") + shell::Str(codice) +
                                 dellaSub + resto + shell::ACapo + shell::Str(Numero_Errore(errore)) +
                                 QLatin1Char('-') + Descrizione_Errore(errore),
                             platform::mb::Critical);
}

// The recordsets, the family table and the labels go in by reference, so a context sees later row
// moves. The mode, separator, school year, marks choice and progressive number are copied when it
// is built, so take a new context after changing one of them, and do not keep one longer than the
// window.
Contesto_Alunno QVALSTAL::contesto() {
  return Contesto_Alunno{.ambiente = ambiente_,
                         .Alu = Alu,
                         .Sit = Sit,
                         .Isc = Isc,
                         .Tut = Tut,
                         .Fam = Fam,
                         .Cag = Cag,
                         .Familiari_Alunno = Familiari_Alunno,
                         .Etichette = Etichette,
                         .Modo_Esecuzione = Modo_Esecuzione,
                         .Br = Br,
                         .Anno_Scolastico = Anno_Sc1.text(),
                         .Voti_in_Lettere = Voti_in_Lettere.isTicked(),
                         .PrRiga = PrRiga};
}

}  // namespace prints::students
