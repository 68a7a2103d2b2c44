/*
 * Turns one payroll list into the tagged lines of a NoiPA file and saves them to disk. File_NoiPA
 * works in a fixed order: apri picks the vocabulary section and keeps the header, riga adds the
 * lines of one beneficiary, chiudi adds the closing tags and writes the whole. apri must come
 * first, since riga takes its layout and some of its values from the kept header. Names and values
 * are reduced to ASCII before they enter a line, so the later conversion to Latin-1 loses nothing.
 */
#include "payroll/central/noipa_cu.h"

#include "output/riprova_disco.h"
#include "payroll/central/capitoli_cu.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/fileerror.h"
#include "platform/text/italian.h"
#include "shell/numeri.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace payroll::cedolino_unico {

namespace {

// A character in ASCII: an accented letter as its letter and "'", anything else outside printable
// ASCII a blank.
QString carattereAscii(QChar c) {
  if (c.unicode() >= 32 && c.unicode() < 127) return QString(c);
  // Form D splits an accented letter into its base and its marks, so "é" becomes two characters
  // and gives "e'". A sign without such a split, like "€", falls through to the blank, as do tabs
  // and line breaks. A character stored as a surrogate pair arrives in two halves and gives two
  // blanks.
  const QString scomposto = QString(c).normalized(QString::NormalizationForm_D);
  if (scomposto.size() > 1 && scomposto.at(0).unicode() < 127 && scomposto.at(0).isLetter())
    return scomposto.left(1) + QLatin1Char('\'');
  return QStringLiteral(" ");
}

QString soloAscii(const QString& testo) {
  QString r;
  r.reserve(testo.size());
  for (const QChar c : testo) r += carattereAscii(c);
  return r;
}

}  // namespace

// Escapes in a single pass over the source characters, so the ampersand of an entity just added is
// not escaped again. Quotes pass unchanged, which element text allows but an attribute value would
// not.
QString Valore_Xml_CU(const QString& valore) {
  QString r;
  r.reserve(valore.size());
  for (const QChar c : valore) {
    switch (c.unicode()) {
      case '&': r += QStringLiteral("&amp;"); break;
      case '<': r += QStringLiteral("&lt;"); break;
      case '>': r += QStringLiteral("&gt;"); break;
      default: r += carattereAscii(c); break;
    }
  }
  return r;
}

QString Crea_Riga_XML(const returns::monthly::Vocabolario_Emens& vocabolario, int sezione, const QString& codice,
                      int tipo, int livello, const QString& valore) {
  const QString nome = soloAscii(vocabolario.Nome(sezione, codice));
  if (nome.isEmpty()) return {};
  QString tag;
  switch (tipo) {
    case Tag_Xml_Apertura: tag = QLatin1Char('<') + nome + QLatin1Char('>'); break;
    case Tag_Xml_Valore:
      tag = QLatin1Char('<') + nome + QLatin1Char('>') + Valore_Xml_CU(valore) + QStringLiteral("</") + nome +
            QLatin1Char('>');
      break;
    case Tag_Xml_Chiusura: tag = QStringLiteral("</") + nome + QLatin1Char('>'); break;
    case Tag_Xml_Elenco: tag = QLatin1Char('<') + nome + QStringLiteral(" prg_elenco=\"1\">"); break;
    default: break;
  }
  // A negative level counts as 0; level 2 puts 16 blanks before the tag.
  return QString(8 * qMax(livello, 0), QLatin1Char(' ')) + tag;
}

QString Converte_Qualifica_CU(const QString& qualifica) {
  static const std::pair<const char*, const char*> tabella[] = {
      {"K1", "KT01"}, {"KC", "KT02"}, {"K2", "KT03"}, {"K3", "KT04"}, {"K4", "KT05"}, {"K5", "KT06"},
      {"K6", "KT07"}, {"K8", "KT07"}, {"K7", "KT08"}, {"KD", "KT09"}, {"K9", "KT11"}};
  // The match is exact and case-sensitive, so "k1" or a code with blanks around it finds nothing.
  // K6 and K8 share KT07, so the table cannot be read backwards.
  for (const auto& [codice, noipa] : tabella)
    if (qualifica == QLatin1String(codice)) return QString::fromLatin1(noipa);
  return {};
}

QString Formatta_Importo_XML(const QString& importo) {
  const double valore = shell::Arrotonda_Due_Decimali(platform::text::parseNumber(importo).value_or(0.0));
  // A small negative such as "-0,004" rounds to a negative zero, which equals 0 here and so gives
  // "0.00", not "-0.00".
  if (valore == 0.0 || !std::isfinite(valore)) return QStringLiteral("0.00");
  return QString::number(valore, 'f', 2);
}

QString Cartella_NoiPA(const QString& cartella) {
  if (cartella.endsWith(QLatin1Char('\\')) || cartella.endsWith(QLatin1Char('/'))) return cartella;
  return cartella + QLatin1Char('\\');
}

File_NoiPA::File_NoiPA(const returns::monthly::Vocabolario_Emens& vocabolario,
                       std::function<void(int)> qualifica_errata)
    : vocabolario_(vocabolario), qualifica_errata_(std::move(qualifica_errata)) {}

void File_NoiPA::scrivi(const QString& codice, int tipo, int livello, const QString& valore) {
  // An element without a name still adds its empty line, which the file then carries as a bare CR
  // LF.
  righe_ << Crea_Riga_XML(vocabolario_, sezione_, codice, tipo, livello, valore);
}

void File_NoiPA::apri(const Testata_NoiPA& t) {
  // Kept as a copy because riga needs it later: the run mode, the sub-compensation code and the
  // two free column codes.
  testata_ = t;
  righe_.clear();
  righe_scritte_ = 0;
  const QString elementi = QString::number(t.elementi);
  const QString totale = Formatta_Importo_XML(t.totale);
  if (!t.stipendi) {
    sezione_ = returns::monthly::Tabella_Cu_Accessori;
    scrivi(QStringLiteral("001"), Tag_Xml_Apertura, 0);
    scrivi(QStringLiteral("002"), Tag_Xml_Apertura, 0);
    scrivi(QStringLiteral("003"), Tag_Xml_Elenco, 1);
    const QString valori[] = {t.cod_ente,  t.uff_resp, t.uff_serv, t.capitolo, t.piano, t.compenso,
                              t.dt_inizio, t.dt_fine,  t.tp_tass,  elementi,   totale};
    // The position in the array sets the element code, padded to three digits: 0 gives "004" and
    // 10 gives "014". Reordering the values would put them under the wrong elements.
    for (int i = 0; i < 11; ++i)
      scrivi(QStringLiteral("%1").arg(4 + i, 3, 10, QLatin1Char('0')), Tag_Xml_Valore, 2, valori[i]);
    return;
  }
  sezione_ = returns::monthly::Tabella_Cu_Stipendi;
  scrivi(QStringLiteral("002"), Tag_Xml_Apertura, 0);
  scrivi(QStringLiteral("003"), Tag_Xml_Apertura, 1);
  // File name and subject are left out when blank; the elements after them are written even when
  // empty.
  if (!t.nome_file.trimmed().isEmpty()) scrivi(QStringLiteral("004"), Tag_Xml_Valore, 2, t.nome_file);
  if (!t.oggetto.trimmed().isEmpty()) scrivi(QStringLiteral("005"), Tag_Xml_Valore, 2, t.oggetto);
  scrivi(QStringLiteral("006"), Tag_Xml_Valore, 2, t.capitolo);
  scrivi(QStringLiteral("007"), Tag_Xml_Valore, 2, t.piano);
  scrivi(QStringLiteral("008"), Tag_Xml_Valore, 2, t.tp_tass);
  scrivi(QStringLiteral("009"), Tag_Xml_Valore, 2, elementi);
  scrivi(QStringLiteral("010"), Tag_Xml_Valore, 2, totale);
}

void File_NoiPA::riga(const Riga_NoiPA& r) {
  ++righe_scritte_;
  if (!testata_.stipendi) {
    scrivi(QStringLiteral("015"), Tag_Xml_Apertura, 2);
    scrivi(QStringLiteral("016"), Tag_Xml_Valore, 3, r.codice_fiscale);
    scrivi(QStringLiteral("017"), Tag_Xml_Valore, 3, testata_.cod_sottoc);
    scrivi(QStringLiteral("018"), Tag_Xml_Valore, 3, Formatta_Importo_XML(r.importo));
    scrivi(QStringLiteral("015"), Tag_Xml_Chiusura, 2);
    return;
  }
  // The note is cut at fixed positions counted from 0: 1-6, 8-17, 19-20, 22-31 and 33-42. A note
  // that is too short gives empty values, not an error.
  const QString qualifica = Converte_Qualifica_CU(r.nota.mid(19, 2).trimmed());
  // The callback gets the row number counted from 1 since apri. The row is still written, with an
  // empty qualification.
  if (qualifica.isEmpty() && qualifica_errata_) qualifica_errata_(righe_scritte_);
  scrivi(QStringLiteral("011"), Tag_Xml_Apertura, 2);
  scrivi(QStringLiteral("012"), Tag_Xml_Valore, 3, r.codice_fiscale);
  scrivi(QStringLiteral("014"), Tag_Xml_Valore, 3, r.nota.mid(1, 6).trimmed());
  scrivi(QStringLiteral("015"), Tag_Xml_Valore, 3, r.nota.mid(8, 10).trimmed());
  scrivi(QStringLiteral("016"), Tag_Xml_Valore, 3, qualifica);
  scrivi(QStringLiteral("017"), Tag_Xml_Valore, 3, r.nota.mid(22, 10).trimmed());
  scrivi(QStringLiteral("018"), Tag_Xml_Valore, 3, r.nota.mid(33, 10).trimmed());
  for (size_t k = 0; k < 8; ++k) {
    if (Numero_Da_Testo(r.quantita[k]) == 0) continue;
    // Columns 0 to 5 have fixed item codes; 6 and 7 take theirs from the header. A zero quantity
    // has already been skipped, so it leaves no block.
    const QString voce = k < 6 ? Codici_Voci_Stipendio[k] : (k == 6 ? testata_.des_col7 : testata_.des_col8);
    scrivi(QStringLiteral("019"), Tag_Xml_Apertura, 3);
    scrivi(QStringLiteral("020"), Tag_Xml_Valore, 4, voce);
    scrivi(QStringLiteral("021"), Tag_Xml_Valore, 4, Formatta_Importo_XML(r.quantita[k]));
    scrivi(QStringLiteral("019"), Tag_Xml_Chiusura, 3);
  }
  scrivi(QStringLiteral("011"), Tag_Xml_Chiusura, 2);
}

QByteArray File_NoiPA::contenuto() const {
  QByteArray b;
  for (const QString& r : righe_) b += r.toLatin1() + "\r\n";
  return b;
}

void File_NoiPA::annulla() {
  righe_.clear();
}

bool File_NoiPA::chiudi(platform::Ambiente& ambiente, const QString& titolo, const QString& percorso) {
  scrivi(QStringLiteral("003"), Tag_Xml_Chiusura, 1);
  scrivi(QStringLiteral("002"), Tag_Xml_Chiusura, 0);
  platform::text::checkFileName(percorso);
  const QString provvisorio = percorso + QStringLiteral(".tmp");
  // The bytes are made once, outside the write step, so repeating that step neither rebuilds the
  // lines nor adds the closing tags again.
  const QByteArray bytes = contenuto();
  return output::Scrivi_Con_Riprova(
      ambiente.host(), titolo, output::Testi_Disco{}, {provvisorio},
      [&] {
        QFile file(provvisorio);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
          throw platform::text::openFailure(provvisorio, true);
        // The flush forces buffered bytes out, so a full disk shows here, before the older file is
        // touched. The error names the final path, not the temporary one.
        if (file.write(bytes) != bytes.size() || !file.flush()) {
          file.close();
          throw platform::text::fileError(platform::codici::DiscoPieno, percorso);
        }
        // Closed before the replacement, since Windows can refuse to rename a file that is still
        // open.
        file.close();
        output::Sostituisci_File(provvisorio, percorso);
      },
      [&] { QFile::remove(provvisorio); });
}

}  // namespace payroll::cedolino_unico
