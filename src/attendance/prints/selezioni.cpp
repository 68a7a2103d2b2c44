/*
 * Turns the choices of the print window into values the listings can use: month periods,
 * normalised dates and hours, code lists read from the database, the hour filter and the
 * carry-over proposal. The functions keep no state between calls; those that read the database go
 * through the connection of the `Ambiente` they are given. Month positions count from 0
 * throughout, while month numbers and the month-length table count from 1. Of the database
 * readers, only `Leggi_Id_tb_peo_assb` catches exceptions; the others let them reach the caller.
 */
#include "attendance/prints/selezioni.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "shell/messaggi.h"

#include <QDate>
#include <QRegularExpression>

namespace attendance::prints {

const QStringList& Nomi_Mesi() {
  static const QStringList nomi{
      QStringLiteral("GENNAIO"), QStringLiteral("FEBBRAIO"), QStringLiteral("MARZO"),
      QStringLiteral("APRILE"),  QStringLiteral("MAGGIO"),   QStringLiteral("GIUGNO"),
      QStringLiteral("LUGLIO"),  QStringLiteral("AGOSTO"),   QStringLiteral("SETTEMBRE"),
      QStringLiteral("OTTOBRE"), QStringLiteral("NOVEMBRE"), QStringLiteral("DICEMBRE")};
  return nomi;
}

Periodo Periodo_Del_Mese(int posizione, const QString& anno, const std::array<QString, 13>& Giorni_Mesi) {
  const int m = posizione + 1;
  const QString mm =
      m >= 1 && m <= 12 ? QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')) : QStringLiteral("00");
  // The last day comes from the caller's table, so February is right only if the table was filled
  // for `anno`. Position 1 with 28 in entry 2 and "2023" gives "01/02/2023" to "28/02/2023".
  const QString giorni = m >= 1 && m <= 12 ? Giorni_Mesi[size_t(m)] : QString();
  return {QStringLiteral("01/") + mm + QLatin1Char('/') + anno,
          giorni + QLatin1Char('/') + mm + QLatin1Char('/') + anno};
}

QString Testo_Data_Normalizzato(const QString& testo) {
  const QStringList parti = testo.split(QLatin1Char('/'));
  if (parti.size() != 3) return testo;
  bool okG = false, okM = false, okA = false;
  const int g = parti[0].trimmed().toInt(&okG);
  const int m = parti[1].trimmed().toInt(&okM);
  const int a = parti[2].trimmed().toInt(&okA);
  // The year must have four characters, otherwise "5/3/24" would be read as the year 24.
  // "5/3/2024" becomes "05/03/2024", while "31/2/2024" passes here but is no valid date and comes
  // back as typed.
  if (!okG || !okM || !okA || parti[2].trimmed().size() != 4) return testo;
  const QDate d(a, m, g);
  return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : testo;
}

namespace {

QStringList righeCodici(platform::Ambiente& ambiente, const QString& sql, const QString& id,
                        const QString& desc, bool senzaArretrati) {
  QStringList righe;
  platform::db::Recordset rs = ambiente.connessione().query(sql);
  for (; !rs.eof(); rs.moveNext()) {
    const QString d = rs.text(desc);
    if (senzaArretrati && d.toUpper().startsWith(QLatin1String("ARRETRATI"))) continue;
    righe << rs.text(id) + QStringLiteral(" - ") + d;
  }
  return righe;
}

}  // namespace

QStringList Righe_Qualifiche(platform::Ambiente& ambiente) {
  return righeCodici(ambiente,
                     QStringLiteral("SELECT fs_liv_id, fs_liv_desc FROM tb_cnl_cod_liv ORDER BY fs_liv_id"),
                     QStringLiteral("fs_liv_id"), QStringLiteral("fs_liv_desc"), true);
}

QStringList Righe_Tipi_Nomina(platform::Ambiente& ambiente) {
  return righeCodici(ambiente,
                     QStringLiteral("SELECT fs_tnom_id, fs_tnom_desc FROM tb_per_tnom ORDER BY fs_tnom_id"),
                     QStringLiteral("fs_tnom_id"), QStringLiteral("fs_tnom_desc"), false);
}

Scuola_Principale Leggi_Scuola_Principale(platform::Ambiente& ambiente) {
  Scuola_Principale s;
  platform::db::Recordset rs = ambiente.connessione().query(QStringLiteral(
      "SELECT fs_user_cod_fis, fs_user_cod_mec, fs_user_tipo FROM tb_usr_user ORDER BY fs_user_id"));
  // With no row, `trovata` stays false and both texts stay empty.
  if (rs.eof()) return s;
  s.trovata = true;
  s.cod_fis = rs.text(QStringLiteral("fs_user_cod_fis")).trimmed();
  s.cod_mec = rs.text(QStringLiteral("fs_user_cod_mec")) + QStringLiteral(" - ") +
              rs.text(QStringLiteral("fs_user_tipo"));
  return s;
}

std::optional<QString> Leggi_Id_tb_peo_assb(platform::Ambiente& ambiente, const QString& id,
                                            const QString& Os, const QString& D_A) {
  try {
    // Values bind by position: category (`D_A`) comes before school order (`Os`), the reverse of
    // the parameters. Both are strings, so a swap would compile and simply match the wrong rows.
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral(
            "SELECT fs_assb_desc FROM tb_peo_assb WHERE fs_assb_id = ? AND fs_assb_doc_ata = ? AND "
            "fs_assb_os = ?"),
        {id.trimmed(), D_A, Os});
    if (rs.eof()) return std::nullopt;
    return rs.text(QStringLiteral("fs_assb_desc"));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_tb_peo_assb"), e);
    // An empty text, not nullopt, so the caller can tell a failed read from a code that does not
    // exist.
    return QString();
  }
}

bool Segno_Ammesso(const QString& segno) {
  static const QStringList ammessi{QStringLiteral("=<"),
                                   QStringLiteral("=>"),
                                   QStringLiteral("<>"),
                                   QStringLiteral(">"),
                                   QStringLiteral("<"),
                                   QStringLiteral("="),
                                   QString()};
  return segno.isEmpty() || ammessi.contains(segno);
}

std::optional<QString> Ora_Normalizzata(const QString& testo) {
  // With the colon missing, the last two digits are the minutes: "830" gives 8 and 30, hence
  // "08:30". "8:5" does not match.
  static const QRegularExpression forma(QStringLiteral("^(\\d{1,2}):?(\\d{2})$"));
  const QRegularExpressionMatch m = forma.match(testo.trimmed());
  if (!m.hasMatch()) return std::nullopt;
  const int ore = m.captured(1).toInt();
  const int minuti = m.captured(2).toInt();
  if (ore > 23 || minuti > 59) return std::nullopt;
  return QStringLiteral("%1:%2").arg(ore, 2, 10, QLatin1Char('0')).arg(minuti, 2, 10, QLatin1Char('0'));
}

int Filtra_Per_Ora(const QString& segno, const QString& ora, const QString& Vt) {
  // Comparing text gives time order only because both sides are zero-padded "hh:mm". The listings
  // pass the first five characters of the punch time, so 08:30:45 counts as equal to "08:30".
  const int c = QString::compare(Vt, ora, Qt::CaseSensitive);
  if (segno == QLatin1String("=")) return c != 0 ? 1 : 0;
  // The tests are inverted because 1 means discard: with "<" and "08:30", a punch at 08:30 gives c
  // = 0 and is dropped.
  if (segno == QLatin1String("<")) return c >= 0 ? 1 : 0;
  if (segno == QLatin1String(">")) return c <= 0 ? 1 : 0;
  if (segno == QLatin1String("<>")) return c == 0 ? 1 : 0;
  if (segno == QLatin1String("=>")) return c < 0 ? 1 : 0;
  if (segno == QLatin1String("=<")) return c > 0 ? 1 : 0;
  return 0;
}

Proposta_Ripresa Proponi_Ripresa(const QString& Data_In_Lett) {
  Proposta_Ripresa p;
  const QString gg = Data_In_Lett.mid(6, 2);
  const QString mm = Data_In_Lett.mid(4, 2);
  const int anno = Data_In_Lett.left(4).toInt() + 1;
  p.data =
      gg + QLatin1Char('/') + mm + QLatin1Char('/') + QStringLiteral("%1").arg(anno, 4, 10, QLatin1Char('0'));
  const int mese = mm.toInt();
  // January has no earlier month in its own year: "20230101" gives the date "01/01/2024", but
  // position 11 and year "2023".
  if (mese == 1) {
    p.mese = 11;
    p.anno = QStringLiteral("%1").arg(anno - 1, 4, 10, QLatin1Char('0'));
  } else {
    // One off for the zero-based list and one for the previous month: "20230901" gives
    // "01/09/2024", position 7 (AGOSTO) and year "2024".
    p.mese = mese - 2;
    p.anno = p.data.right(4);
  }
  return p;
}

}  // namespace attendance::prints
