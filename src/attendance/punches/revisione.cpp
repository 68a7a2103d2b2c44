#include "attendance/punches/revisione.h"

#include "attendance/punches/ricerche.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"

namespace attendance::gestione {

QStringList Righe_Vista_Rettifiche(platform::Ambiente& ambiente, const QString& dipendente, const QString& dt_i,
                                   const QString& dt_f, bool escludi_rett, bool escludi_note, int& elencate) {
  const QString riga = QStringLiteral("|-|-|") + QString(20, QLatin1Char('-')) + QLatin1Char('|') +
                       QString(10, QLatin1Char('-')) + QLatin1Char('|') + QString(8, QLatin1Char('-')) +
                       QLatin1Char('|') + QString(80, QLatin1Char('-')) + QLatin1Char('|');
  QStringList righe{
      riga,
      QStringLiteral("|T|V|COGNOME E NOME DEL  |Giorno    |Ora     |") +
          QStringLiteral("DESCRIZIONE DELLA NOTA").leftJustified(80) + QLatin1Char('|'),
      QStringLiteral("|P| |DIPENDENTE          |          |        |") + QString(80, QLatin1Char(' ')) + QLatin1Char('|'),
      riga,
  };
  elencate = 0;
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT fs_ora_dip_id, fs_ora_data, fs_ora_ora, fs_ora_flg2, fs_ora_vist, fs_ora_nota FROM "
                     "tb_peo_note_brondal WHERE fs_ora_data >= ? AND fs_ora_data <= ? AND fs_ora_dip_id = ? "
                     "ORDER BY fs_ora_data, fs_ora_ora"),
      {dt_i, dt_f, dipendente});
  QString nome;
  for (; !rs.eof(); rs.moveNext()) {
    const QString tipo = rs.text(QStringLiteral("fs_ora_flg2"));
    if (tipo == QStringLiteral("2")) {
      if (escludi_rett) continue;
    } else if (tipo == QStringLiteral("3")) {
      if (escludi_note) continue;
    } else {
      continue;
    }
    const QString vista = rs.text(QStringLiteral("fs_ora_vist")) == QStringLiteral("1") ? QStringLiteral("V")
                                                                                        : QStringLiteral(" ");
    ++elencate;
    int ok = 0;
    Leggi_Id_Dip_su_tb_cnl_dip(ambiente, rs.text(QStringLiteral("fs_ora_dip_id")), ok, nome);
    righe << QLatin1Char('|') + (tipo == QStringLiteral("2") ? QStringLiteral("R") : QStringLiteral("N")) +
                 QLatin1Char('|') + vista + QLatin1Char('|') + nome.leftJustified(20, QLatin1Char(' '), true) +
                 QLatin1Char('|') + rs.text(QStringLiteral("fs_ora_data")) + QLatin1Char('|') +
                 rs.text(QStringLiteral("fs_ora_ora")).left(8) + QLatin1Char('|') +
                 rs.text(QStringLiteral("fs_ora_nota")).trimmed().left(210).trimmed();
  }
  return righe;
}

}  // namespace attendance::gestione
