/*
 * Holds the rules of the accessory-pay return that do not depend on the form, and the object that
 * writes its file. The free functions build XML lines, file name, amounts and position codes, and
 * read the withholdings of one liquidation. Uscita_Xml opens a temporary file at the first write,
 * appends blocks to it and moves it to its final name only in metti_a_posto. A failed write sets
 * guasto_; from then on further blocks are ignored and the file can only be discarded.
 */
#include "returns/accessori/file_dma.h"

#include "output/riprova_disco.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/codec.h"
#include "returns/monthly/file_xml.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace returns::accessori {

namespace {

const QString kVirgolette = QStringLiteral("\"");

QString dueCifre(int n) {
  return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// Qualification codes that share the same position codes. terna is three codes of six characters
// joined without a separator, which Codice_Per_Nomina cuts by position, so it must stay 18
// characters long.
struct Gruppo_Qualifiche {
  const char* qualifiche;
  const char* terna;
};

// The groups in the order they are tried; no code stands in two of them.
constexpr std::array<Gruppo_Qualifiche, 10> kQualifiche{{
    {"K1 X1 Y1 R1 S1 T1 U1 V1 P1 Q1 N1 M1 L1", "011617011124011121"},
    {"K2 X2 Y2 R2 S2 T2 U2 V2 P2 Q2 N2 M2 L2", "012613012118012117"},
    {"K3 X3 Y3 R3 S3 T3 U3 V3 P3 Q3 N3 M3 L3", "012613012118012117"},
    {"K4 X4 Y4 R4 S4 T4 U4 V4 P4 Q4 N4 M4 L4", "014153014152014154"},
    {"K5 X5 Y5 R5 S5 T5 U5 V5 P5 Q5 N5 M5 L5", "014145014144014143"},
    {"K6 X6 Y6 R6 S6 T6 U6 V6 P6 Q6 N6 M6 L6", "016137016136016135"},
    {"K7 X7 Y7 K8 X8 Y8 R7 S7 T7 R8 S8 T8 U7 U8 V7 P7 Q7 N7 M7 L7", "016133016134016132"},
    {"K9 X9 Y9 R9 S9 T9", "0000000000000D0158"},
    {"KA XA YA KC XC YC RA SA TA RC SC TC UC PC NC MC LC", "011619011123011122"},
    {"KB XB YB KD XD YD RB SB TB RD SD TD UD PD ND MD LD", "013160013160013159"},
}};

}  // namespace

// Adds the Tag_Tipo_Lista form to the line types of the monthly return and passes the listed ones
// on. A code without a name in the vocabulary leaves Riga_El empty.
void Crea_Riga_Emens(const monthly::Vocabolario_Emens& vocabolario, int Tp_Tb, const QString& Cod_El, int Tp_El,
                     int Ind_El, const QString& Val_El, QString& Riga_El) {
  Riga_El.clear();
  const QString nome = vocabolario.Nome(Tp_Tb, Cod_El);
  if (nome.isEmpty()) return;
  // A negative level counts as 0, so the line simply starts at the margin.
  const QString rientro(std::max(Ind_El, 0), QLatin1Char('\t'));
  switch (Tp_El) {
    case monthly::Tag_Apertura:
    case monthly::Tag_Valore:
    case monthly::Tag_Chiusura:
    case monthly::Tag_Elimina:
    case monthly::Tag_Tipo:
    case monthly::Tag_Composizione:
    case monthly::Tag_Giorno:
    case monthly::Tag_Causale:
      monthly::Crea_Riga_Emens(vocabolario, Tp_Tb, Cod_El, Tp_El, Ind_El, Val_El, Riga_El);
      return;
    case Tag_Tipo_Lista:
      Riga_El = rientro + QLatin1Char('<') + nome + QStringLiteral(" TipoListaPosPA=") + kVirgolette + Val_El +
                kVirgolette + QLatin1Char('>');
      return;
    default:
      Riga_El = rientro;
      return;
  }
}

// Path_Files must end with its separator, since none is added. Month index 2 of 2024 gives
// UniEmensInd_CA_03_2024.xml; with an earlier period of 2023 and index 0 it gives
// UniEmensInd_CA_03_2024_2023_01.xml. Index 12, the whole year, adds the year alone.
QString Nome_File_Dma(const QString& Path_Files, int Mese_Indice, const QString& Anno, bool Pregresse,
                      const QString& Anno_Pre, int Mese_Pre_Indice) {
  QString nome = Path_Files + QStringLiteral("UniEMensInd\\") + QStringLiteral("UniEmensInd_") +
                 QStringLiteral("CA_") + dueCifre(Mese_Indice + 1) + QLatin1Char('_') + Anno;
  if (Pregresse) {
    nome += QLatin1Char('_') + Anno_Pre;
    if (Mese_Pre_Indice >= 0 && Mese_Pre_Indice < 12) nome += QLatin1Char('_') + dueCifre(Mese_Pre_Indice + 1);
  }
  return nome + QStringLiteral(".xml");
}

// Works in whole cents and puts the sign on at the end. For -0.05 the cents are -5 and the integer
// part is 0, which could not carry the minus; the result is "-0,05".
QString Importo_Testo(double importo) {
  const long long centesimi = std::llround(shell::Arrotonda_Due_Decimali(importo) * 100.0);
  const long long assoluto = centesimi < 0 ? -centesimi : centesimi;
  QString testo = QString::number(assoluto / 100) + QLatin1Char(',') +
                  QString::number(assoluto % 100).rightJustified(2, QLatin1Char('0'));
  if (centesimi < 0) testo.prepend(QLatin1Char('-'));
  return testo;
}

// Looks for the whole two-character code in the groups. When it returns false, Terna is left as it
// was.
bool Leggi_Id_Qualifica(const QString& Qualifica, QString& Terna) {
  if (Qualifica.size() != 2) return false;
  for (const Gruppo_Qualifiche& g : kQualifiche) {
    const QStringList codici = QString::fromLatin1(g.qualifiche).split(QLatin1Char(' '));
    if (codici.contains(Qualifica)) {
      Terna = QString::fromLatin1(g.terna);
      return true;
    }
  }
  return false;
}

// R01 and N08 take the last code, N01 the first, other types the middle one. From
// 012613012118012117 they get 012117, 012613 and 012118.
QString Codice_Per_Nomina(const QString& Terna, const QString& Tipo_Nomina) {
  if (Tipo_Nomina == QLatin1String("R01") || Tipo_Nomina == QLatin1String("N08")) return Terna.mid(12, 6);
  if (Tipo_Nomina == QLatin1String("N01")) return Terna.mid(0, 6);
  return Terna.mid(6, 6);
}

// Sums up one liquidation: codes 1 and 10 go to Importo[1] and [2], codes 6 and 20 to [3] and [4].
// Places without a matching row are not touched, so the caller must pass the array zeroed.
void Leggi_Ritenute(platform::Ambiente& ambiente, const Liquidazione& l, std::array<double, 5>& Importo) {
  platform::db::Recordset rs;
  try {
    rs = ambiente.connessione().query(
        QStringLiteral("SELECT fs_rtir_rit_id, fdc_rtir_impo, fdc_rtir_rit_dat, fdc_rtir_rit_dip FROM "
                       "tb_sti_rst_irit WHERE fs_rtir_dip_id = ? AND fs_rtir_anno = ? AND fs_rtir_mese = ? AND "
                       "fs_rtir_ist_liq = ? AND fs_rtir_strl_id = ? ORDER BY fs_rtir_rit_id"),
        {l.Dipendente, l.Anno, l.Mese, l.Istituto, l.Struttura});
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Ritenute"), e);
    return;
  }
  std::array<bool, 5> preso{};
  for (; !rs.eof(); rs.moveNext()) {
    // The try stands inside the loop so that a bad row is reported and skipped while the following
    // ones are still read.
    try {
      const int codice = int(shell::Valore_Iniziale(rs.text(QStringLiteral("fs_rtir_rit_id"))));
      const std::size_t posto = (codice == 1 || codice == 10) ? 1 : (codice == 6 || codice == 20) ? 3 : 0;
      if (posto == 0) continue;
      // Nulls are refused before anything is stored, so a row counts entirely or not at all.
      for (const char* colonna : {"fdc_rtir_impo", "fdc_rtir_rit_dat", "fdc_rtir_rit_dip"})
        if (rs.isNull(QString::fromLatin1(colonna)))
          throw platform::Errore(platform::codici::UsoNonValidoNull);
      const double contributo = rs.value(QStringLiteral("fdc_rtir_rit_dat")).toDouble() +
                                rs.value(QStringLiteral("fdc_rtir_rit_dip")).toDouble();
      if (contributo == 0) continue;
      const double imponibile = rs.value(QStringLiteral("fdc_rtir_impo")).toDouble();
      // Two withholdings of a pair apply to the same pay, so the larger base is kept while
      // contributions add up: 1000 with 88 and 1000 with 3.50 give 1000 and 91.50. The first row
      // replaces the value instead of being compared with 0, which keeps a negative base.
      Importo[posto] = preso[posto] ? std::max(Importo[posto], imponibile) : imponibile;
      Importo[posto + 1] = (preso[posto] ? Importo[posto + 1] : 0.0) + contributo;
      preso[posto] = true;
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Ritenute"), e);
    }
  }
}

Uscita_Xml::Uscita_Xml(platform::Host& host, const QString& titolo, const QString& finale)
    : host_(host), titolo_(titolo), finale_(finale) {}

// An output that was not put in place leaves no temporary file behind. After metti_a_posto or
// scarta file_ is empty and nothing happens here.
Uscita_Xml::~Uscita_Xml() {
  if (file_) scarta();
}

QString Uscita_Xml::temporaneo() const {
  return monthly::File_Temporaneo(finale_);
}

void Uscita_Xml::apri() {
  const QString cartella = QFileInfo(temporaneo()).absolutePath();
  if (!QDir().mkpath(cartella))
    throw platform::Errore(
        platform::codici::PercorsoNonTrovato,
        QStringLiteral("Impossibile creare la cartella <%1>").arg(QDir::toNativeSeparators(cartella)));
  auto f = std::make_unique<QFile>(temporaneo());
  if (!f->open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw platform::Errore(
        platform::codici::PermessoNegato,
        QStringLiteral("Impossibile scrivere il file <%1>").arg(QDir::toNativeSeparators(temporaneo())));
  // file_ is set only once the file is open, so after a failed opening the next attempt calls apri
  // again.
  file_ = std::move(f);
}

// Appends the rows as one Windows-1252 block with CRLF endings. The bytes are prepared once,
// outside the lambda, so each retry writes the same content.
void Uscita_Xml::scrivi(const QStringList& righe) {
  if (guasto_) return;
  QByteArray byte;
  for (const QString& r : righe) byte += platform::text::toWindows1252(r) + "\r\n";
  qint64 prima = 0;
  const auto scrivi = [&] {
    if (!file_) apri();
    // The size before the write is the point ripristina returns to; it is taken again at each
    // attempt.
    prima = file_->size();
    // flush pushes the data out now, so a full disk shows up while the block can still be retried.
    if (file_->write(byte) != byte.size() || !file_->flush())
      throw platform::Errore(
          platform::codici::DiscoPieno,
          QStringLiteral("Impossibile scrivere il file <%1>").arg(QDir::toNativeSeparators(temporaneo())));
  };
  // A failed attempt leaves no half line behind: the file goes back to what it held.
  const auto ripristina = [&] {
    if (!file_) return;
    file_->resize(prima);
    // resize does not move the write position, so without the seek the next attempt could leave a
    // gap.
    file_->seek(prima);
  };
  try {
    if (output::Scrivi_Con_Riprova(host_, titolo_, {}, scrivi, ripristina)) return;
  } catch (const platform::Errore& e) {
    host_.beep();
    host_.messageBox(shell::Testo_Errore_Sub(QStringLiteral("DMA_CA_Scrivi_Record_Vari"), e.numero(),
                                             e.descrizione()),
                     platform::mb::Critical);
  }
  guasto_ = true;
}

// Returns true only when the file stands under its final name. With a failed write, or nothing
// written, it discards the temporary file.
bool Uscita_Xml::metti_a_posto() {
  if (guasto_ || !file_) {
    scarta();
    return false;
  }
  // The file is closed before the move, because Windows normally refuses to rename a file that is
  // still open.
  file_->close();
  file_.reset();
  try {
    const bool fatto =
        output::Scrivi_Con_Riprova(host_, titolo_, {}, [&] { monthly::Metti_A_Posto(temporaneo(), finale_); });
    if (fatto) return true;
  } catch (const platform::Errore& e) {
    host_.beep();
    host_.messageBox(shell::Testo_Errore_Sub(QStringLiteral("DMA_CA_Scrivi_Record_Vari"), e.numero(),
                                             e.descrizione()),
                     platform::mb::Critical);
  }
  guasto_ = true;
  QFile::remove(temporaneo());
  return false;
}

// Removes only the temporary file and can be called again without harm; a file under the final
// name is left to the caller.
void Uscita_Xml::scarta() {
  if (file_) {
    file_->close();
    file_.reset();
  }
  QFile::remove(temporaneo());
}

}  // namespace returns::accessori
