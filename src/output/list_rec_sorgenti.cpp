/*
 * Turns the value handed to the record picker into display lines. The sources that query bind what
 * they take from the value as parameters, walk the recordset to its end and build one line per
 * row; Righe_Chiamante only splits text the caller has already laid out. Nothing is caught here,
 * so a failed query reaches the picker, which reports it.
 */
#include "output/list_rec_sorgenti.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "shell/globali.h"

#include <QDateTime>

namespace output::sorgenti {

namespace {

// Characters `da` (from 1) to da + quanti - 1 of the value, without blanks.
QString blocco(const QString& valore, int da, int quanti) {
  // Positions count from 1 but mid counts from 0: a block of 10 from 11 reads indexes 10 to 19. A
  // value that ends earlier gives a shorter or empty block, not an error.
  return valore.mid(da - 1, quanti).trimmed();
}

// Filled with blanks or cut to `larghezza`.
QString colonna(const QString& testo, int larghezza) {
  // The last argument asks for the cut: "ABCDE" at 4 becomes "ABCD", so a long text cannot push
  // the later columns out of line.
  return testo.leftJustified(larghezza, QLatin1Char(' '), true);
}

const QString Barra = QStringLiteral(" | ");

// Shared by kinds 1 and 4, which differ in which code leads the line. The description is not
// filled, so the row type after it does not line up from row to row.
QString rigaGiustificativo(const platform::db::Recordset& rs, bool tastieraPrima) {
  const QString id = colonna(rs.text(QStringLiteral("fs_assb_id")), 4);
  const QString tastiera = colonna(rs.text(QStringLiteral("fi_assb_int")), 4);
  return (tastieraPrima ? tastiera + Barra + id : id + Barra + tastiera) + Barra +
         rs.text(QStringLiteral("fs_assb_desc")) + QLatin1Char('|') +
         rs.text(QStringLiteral("fs_assb_tp_riga"));
}

}  // namespace

Lista_Record Codici_Giustificativi(platform::Ambiente& ambiente, const QString& valore) {
  QString sql = QStringLiteral(
      "SELECT fs_assb_id, fi_assb_int, fs_assb_desc, fs_assb_tp_riga FROM tb_peo_assb "
      "WHERE fs_assb_doc_ata = ? AND fs_assb_os = ?");
  QVariantList parametri{blocco(valore, 1, 10), blocco(valore, 11, 10)};
  const QString codice = blocco(valore, 21, 10);
  // Clause and parameter are added together, so marks and parameters stay equal in number and
  // order. An empty third block lists the codes of the whole category and school order.
  if (!codice.isEmpty()) {
    sql += QStringLiteral(" AND fs_assb_id = ?");
    parametri << codice;
  }
  sql += QStringLiteral(" ORDER BY fs_assb_id");
  Lista_Record lista;
  for (auto rs = ambiente.connessione().query(sql, parametri); !rs.eof(); rs.moveNext())
    lista.righe << rigaGiustificativo(rs, false);
  return lista;
}

Lista_Record Moduli_Orari(platform::Ambiente& ambiente, const QString& valore) {
  Lista_Record lista;
  auto rs = ambiente.connessione().query(
      QStringLiteral("SELECT fi_orariom_id, fs_orariom_desc FROM tb_peo_orariom WHERE fs_orariom_sc = ?"),
      {blocco(valore, 1, 10)});
  // Filled but not cut, unlike `colonna`: an id longer than four characters stays whole and shifts
  // the rest of its line.
  for (; !rs.eof(); rs.moveNext())
    lista.righe << rs.text(QStringLiteral("fi_orariom_id")).leftJustified(4) + Barra +
                       rs.text(QStringLiteral("fs_orariom_desc"));
  return lista;
}

Lista_Record Codici_Assenza(platform::Ambiente& ambiente, const QString&) {
  Lista_Record lista;
  for (auto rs = ambiente.connessione().query(
           QStringLiteral("SELECT fs_assen_cod, fs_assen_desc FROM tb_per_assen"));
       !rs.eof(); rs.moveNext())
    lista.righe << colonna(rs.text(QStringLiteral("fs_assen_cod")).trimmed(), 10) + Barra +
                       rs.text(QStringLiteral("fs_assen_desc"));
  return lista;
}

Lista_Record Codici_Tastiera(platform::Ambiente& ambiente, const QString& valore) {
  Lista_Record lista;
  // The test on fi_assb_int leaves out Null as well as 0, since in SQL a comparison with Null is
  // never true.
  auto rs = ambiente.connessione().query(
      QStringLiteral(
          "SELECT fs_assb_id, fi_assb_int, fs_assb_desc, fs_assb_tp_riga FROM tb_peo_assb "
          "WHERE fs_assb_doc_ata = ? AND fs_assb_os = ? AND fi_assb_int <> 0 ORDER BY fi_assb_int"),
      {blocco(valore, 1, 10), blocco(valore, 11, 10)});
  for (; !rs.eof(); rs.moveNext()) lista.righe << rigaGiustificativo(rs, true);
  return lista;
}

Lista_Record Progetti_Attivita(platform::Ambiente& ambiente, const QString& valore) {
  const QString limite = blocco(valore, 11, 10);
  Lista_Record lista;
  auto rs = ambiente.connessione().query(
      QStringLiteral(
          "SELECT fs_prgatt_aggr_id, fi_prgatt_id, fs_prgatt_den, fd_prgatt_end FROM tb_cnt_prgatt "
          "WHERE fs_prgatt_sc = ?"),
      {blocco(valore, 1, 10)});
  for (; !rs.eof(); rs.moveNext()) {
    const QString aggregato = rs.text(QStringLiteral("fs_prgatt_aggr_id"));
    // These two aggregates are left out whatever their end date.
    if (aggregato == QLatin1String("R") || aggregato == QLatin1String("Z")) continue;
    if (!rs.isNull(QStringLiteral("fd_prgatt_end"))) {
      const QString fine =
          rs.value(QStringLiteral("fd_prgatt_end")).toDateTime().date().toString(QStringLiteral("yyyyMMdd"));
      // Both sides are year, month and day as digits, so comparing them as text follows the
      // calendar. A project that ends on the limit itself is skipped, one that ends a day later
      // stays, and one without an end date never gets here. An empty limit skips no valid date.
      if (fine <= limite) continue;
    }
    lista.righe << aggregato + QLatin1Char('/') + rs.text(QStringLiteral("fi_prgatt_id")) +
                       QStringLiteral(" - ") + rs.text(QStringLiteral("fs_prgatt_den"));
  }
  return lista;
}

Lista_Record Dipendenti(platform::Ambiente& ambiente, const QString& valore) {
  const QString chiave = valore.trimmed();
  QString sql = QStringLiteral("SELECT fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_fisc FROM tb_cnl_dip");
  QVariantList parametri;
  if (chiave.isEmpty()) {
    sql += QStringLiteral(" ORDER BY fs_dip_cogn");
  } else if (chiave.front().isDigit()) {
    sql += QStringLiteral(" WHERE fs_dip_id LIKE ? ORDER BY fs_dip_id");
    // The key may stand anywhere in the id: "12" finds both "0125" and "312".
    parametri << QLatin1Char('%') + chiave + QLatin1Char('%');
  } else {
    sql += QStringLiteral(" WHERE fs_dip_cogn LIKE ? ORDER BY fs_dip_cogn");
    parametri << QLatin1Char('%') + chiave + QLatin1Char('%');
  }
  Lista_Record lista;
  for (auto rs = ambiente.connessione().query(sql, parametri); !rs.eof(); rs.moveNext()) {
    // The outer trim drops the joining blank when the surname or the name is empty.
    const QString nome = (rs.text(QStringLiteral("fs_dip_cogn")) + QLatin1Char(' ') +
                          rs.text(QStringLiteral("fs_dip_nome")).trimmed())
                             .trimmed();
    lista.righe << rs.text(QStringLiteral("fs_dip_id")) + QLatin1Char('|') + colonna(nome, 25) +
                       QLatin1Char('|') + rs.text(QStringLiteral("fs_dip_cod_fisc")).trimmed();
  }
  return lista;
}

Lista_Record Righe_Chiamante(platform::Ambiente& ambiente, const QString& valore) {
  Lista_Record lista;
  // The first 30 characters belong to the name even when it is shorter, so a value of 30
  // characters or fewer has no lines.
  lista.titolo = QStringLiteral("Lista Supplenze di: ") + valore.left(30).trimmed();
  const QString righe = valore.mid(30);
  const int larghezza = shell::globali(ambiente).Par_Dialogo.trimmed().toInt();
  // Without a usable width the lines come as one.
  if (larghezza <= 0) {
    if (!righe.isEmpty()) lista.righe << righe;
    return lista;
  }
  // The width is above 0 here, without which the loop would not advance. 70 characters at width 32
  // give lines of 32, 32 and 6.
  for (qsizetype da = 0; da < righe.size(); da += larghezza) lista.righe << righe.mid(da, larghezza);
  return lista;
}

}  // namespace output::sorgenti
