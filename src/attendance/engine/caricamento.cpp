/*
 * Fills the state with one employee's absences, schedule modules, entries and leave days. The
 * first three pass each usable row through Filtra_X_Data, which clips it to the selected month or
 * rejects it, and on the way counts what falls between Data_In_Lett and the month. What remains is
 * written day by day or handed to Conta_Scrittura. The month's bounds and calendar must therefore
 * be in the state before these loaders run. Leave days go another way: Leggi_Ferie_Anni_Dip
 * derives two school years and has the same absence table counted for each.
 */
#include "attendance/engine/caricamento.h"

#include "attendance/engine/conteggio.h"
#include "attendance/engine/letture.h"
#include "attendance/engine/moduli.h"
#include "attendance/engine/riposi.h"
#include "attendance/engine/testi.h"
#include "attendance/ora_del_giorno.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/date.h"
#include "shell/messaggi.h"

#include <QDate>

namespace attendance::engine {

namespace {

// "Si è verificato un errore nella Sub <nome>" LF CR number "-" description, stop icon.
void mostraErroreLettura(platform::Ambiente& ambiente, const QString& nome, const std::exception& e) {
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  ambiente.host().messageBox(QStringLiteral("Si è verificato un errore nella Sub ") + nome + shell::ACapo +
                                 shell::Str(errore ? errore->numero() : shell::Errore_Interno) +
                                 QLatin1Char('-') +
                                 (errore ? errore->descrizione() : QString::fromUtf8(e.what())),
                             platform::mb::Critical);
}

QString dataVideoMemorizzata(const QVariant& valore) {
  const QString otto = Data_Otto_Cifre(valore);
  return otto.isEmpty() ? QString() : Data_Dritta(otto);
}

// The day number alone is enough for the callers, because the filter has already brought the dates
// inside the selected month.
int giornoDi(const QString& data) {
  return data.left(2).toInt();
}

// A blank Cod_Rip_Com turns compensatory rest off, so that an absence with an empty code is not
// taken for one.
bool riposoCompensativo(const Stato_QVORSTFP& s, const QString& codice) {
  return !s.Cod_Rip_Com.trimmed().isEmpty() && codice == s.Cod_Rip_Com;
}

int lunghezzaMese(const Stato_QVORSTFP& s) {
  const int m = s.Mese.toInt();
  return m >= 1 && m <= 12 ? s.Giorni_Mesi[m].toInt() : 0;
}

}  // namespace

// The dots matter: Minuti_Durata splits at the first one. One and a half hours becomes "1.30.00"
// and is read back as 90 minutes.
QString Testo_Durata_Scrittura(const QVariant& valore) {
  const auto t = Ora_Del_Giorno(valore);
  return t ? t->toString(QStringLiteral("H.mm.ss")) : QString();
}

void Filtra_X_Data(platform::Ambiente& ambiente, Stato_QVORSTFP& s, int tipo, const Riga_Filtro& riga,
                   int& verdetto, QString& primo, QString& ultimo) {
  verdetto = Filtro_Usa;
  try {
    // The tests below compare text, which follows the calendar only with the year first:
    // "20240229" sorts before "20240301", while "29/02/2024" would sort after "01/03/2024".
    const QString a = shell::RovesciaData(primo);
    const QString z = shell::RovesciaData(ultimo);
    if (tipo == Filtro_Assenza) {
      if (z < s.Data_In_Lett || a > s.Dt_Fi_R) {
        verdetto = Filtro_Salta;
        return;
      }
      const QString& p1 = s.Data_In_Lett;
      const QString& p2 = s.Data_Fi_Lett;
      // p1 to p2 is the stretch before the month. It can be empty, with p1 after p2, and then
      // there is no earlier rest to count.
      if (riposoCompensativo(s, riga.assenza) && p1 <= p2) {
        QString da, a2;
        // The four cases intersect the absence with p1 to p2. With a stretch from 20230901 to
        // 20240229, a rest from 20240225 to 20240303 meets the third case and gives 20240225 to
        // 20240229. An absence that starts after p2 meets none, and `da` stays empty.
        if (a < p1 && z >= p2)
          da = p1, a2 = p2;
        else if (a <= p1 && z < p2)
          da = p1, a2 = z;
        else if (a >= p1 && a <= p2 && z >= p2)
          da = a, a2 = p2;
        else if (a > p1 && z < p2)
          da = a, a2 = z;
        if (!da.isEmpty()) Conta_Riposo_Prima(ambiente, s, da, a2);
      }
      // This comes after the earlier part is counted, so one row can serve both: the rest of the
      // example above goes on as 01/03/2024 to 03/03/2024. A row that ended before the month is
      // skipped here, already counted.
      if (z >= s.Dt_In_R && a <= s.Dt_Fi_R) {
        primo = Data_Dritta(a > s.Dt_In_R ? a : s.Dt_In_R);
        ultimo = Data_Dritta(z < s.Dt_Fi_R ? z : s.Dt_Fi_R);
      } else {
        verdetto = Filtro_Salta;
      }
    } else if (tipo == Filtro_Scrittura) {
      if (z < s.Data_In_Lett || z > s.Dt_Fi_R) {
        verdetto = Filtro_Salta;
        return;
      }
      // Data_Fi_Lett is the eve of the month, so an entry after it and not past Dt_Fi_R belongs to
      // the month and is left to the caller to count.
      if (z > s.Data_Fi_Lett) {
        primo = Data_Dritta(z);
        return;
      }
      // The verdict is set before anything can throw. An earlier entry is counted here, and the
      // caller must not count it again; one with a Null code or kind is reported and still
      // skipped.
      verdetto = Filtro_Salta;
      if (riga.codass.isNull() || riga.tp.isNull())
        throw platform::Errore(platform::codici::UsoNonValidoNull);
      int totale = 0;
      Conta_Scrittura(ambiente, s, 1, 0, riga.codass.toString(), riga.tp.toString(), riga.durata, totale);
    } else if (tipo == Filtro_Assegnazione) {
      if (z < s.Dt_In_R || a > s.Dt_Fi_R) {
        verdetto = Filtro_Salta;
        return;
      }
      // For March 2024 an assignment that began on 15/09/2023 is made to start on 01/03/2024, so
      // the caller can loop over plain day numbers.
      if (a < s.Dt_In_R) primo = Data_Dritta(s.Dt_In_R);
      if (z > s.Dt_Fi_R) ultimo = Data_Dritta(s.Dt_Fi_R);
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Filtra_X_data"), e);
  }
}

void Leggi_Assenze_Dip(platform::Ambiente& ambiente, Stato_QVORSTFP& s) {
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fd_assdip_dt_ini, fd_assdip_dt_end, fs_assdip_assen FROM tb_per_assdip WHERE "
                       "fs_assdip_dip_id = ? ORDER BY fd_assdip_dt_ini"),
        {s.fs_dip_id});
    for (; !rs.eof(); rs.moveNext()) {
      if (rs.isNull(QStringLiteral("fs_assdip_assen"))) continue;
      Riga_Filtro riga;
      riga.assenza = rs.text(QStringLiteral("fs_assdip_assen"));
      QString primo = dataVideoMemorizzata(rs.value(QStringLiteral("fd_assdip_dt_ini")));
      QString ultimo = dataVideoMemorizzata(rs.value(QStringLiteral("fd_assdip_dt_end")));
      if (primo.isEmpty() || ultimo.isEmpty()) continue;
      int verdetto = Filtro_Usa;
      Filtra_X_Data(ambiente, s, Filtro_Assenza, riga, verdetto, primo, ultimo);
      if (verdetto == Filtro_Salta) continue;
      if (verdetto == Filtro_Fine) break;
      const bool riposo = riposoCompensativo(s, riga.assenza);
      // Rows come by starting date, so where two absences overlap the one that starts later
      // overwrites the day.
      for (int d = giornoDi(primo); d <= giornoDi(ultimo) && d <= 31; ++d) {
        // Weekday 1 is Sunday in Calendario_Mese, and `festivo` holds the holiday's id, 0 for an
        // ordinary day.
        const bool festivo = s.Calendario_Mese[d].giorno_settimana == 1 || s.Calendario_Mese[d].festivo != 0;
        s.Assenza_Giorno[d] = riposo && festivo ? QString() : riga.assenza;
      }
    }
  } catch (const std::exception& e) {
    mostraErroreLettura(ambiente, QStringLiteral("Leggi_Assenze_Dip"), e);
  }
}

void Leggi_Moduli_Orario_Dip(platform::Ambiente& ambiente, Stato_QVORSTFP& s) {
  int salta = 0;
  const auto righe = Leggi_Tutti_Moduli_Orario(ambiente, s.fs_dip_id, salta);
  if (salta == 1) {
    ambiente.host().messageBox(
        QStringLiteral("Attenzione, il dipendente ") + s.fs_dip_id + QStringLiteral(" - ") + s.fs_dip_cogn +
            QLatin1Char(' ') + s.fs_dip_nome +
            QStringLiteral(" non ha un modulo orario attivo nel mese selezionato. Si assume "
                           "per default il modulo 1"),
        platform::mb::Critical);
    // Days past the end of the month are left untouched: April sets 1 to 30. If Mese is no valid
    // month the length is 0 and nothing is written.
    for (int d = 1; d <= lunghezzaMese(s) && d <= 31; ++d) s.Modulo_Giorno[d] = 1;
    return;
  }
  try {
    for (const Assegnazione& r : righe) {
      if (!r.modulo || r.inizio.isEmpty()) continue;
      QString primo = Data_Dritta(r.inizio);
      // An assignment without an end is still running, so it is taken up to the last day of the
      // month.
      QString ultimo = r.fine.isEmpty() ? s.Dt_Fi_D : Data_Dritta(r.fine);
      int verdetto = Filtro_Usa;
      Filtra_X_Data(ambiente, s, Filtro_Assegnazione, {}, verdetto, primo, ultimo);
      if (verdetto == Filtro_Salta) continue;
      if (verdetto == Filtro_Fine) break;
      // A later row overwrites the days of an earlier one, and days that no assignment covers keep
      // the value they had.
      for (int d = giornoDi(primo); d <= giornoDi(ultimo) && d <= 31; ++d) s.Modulo_Giorno[d] = *r.modulo;
    }
  } catch (const std::exception& e) {
    mostraErroreLettura(ambiente, QStringLiteral("Leggi_Moduli_Orario_Dip"), e);
  }
}

void Leggi_Permessi_Recuperi_Dip(platform::Ambiente& ambiente, Stato_QVORSTFP& s) {
  try {
    // Inside a run every employee's entries come from one read of the table, in the same order.
    auto memoria = Righe_Della_Corsa(
        ambiente,
        QStringLiteral("SELECT fs_assbdip_dip_id, fs_assbdip_id, fd_assbdip_data, ft_assbdip_durata, "
                       "fs_assbdip_codass, fs_assbdip_tp FROM tb_peo_assbdip ORDER BY fs_assbdip_dip_id, "
                       "fs_assbdip_id"),
        QStringLiteral("tb_peo_assbdip"), {"fs_assbdip_dip_id"}, {s.fs_dip_id});
    // Either source offers the four columns that the loop reads by name, so a column added to one
    // statement must be added to the other too.
    platform::db::Recordset rs =
        memoria ? std::move(*memoria)
                : ambiente.connessione().query(
                      QStringLiteral(
                          "SELECT fd_assbdip_data, ft_assbdip_durata, fs_assbdip_codass, fs_assbdip_tp "
                          "FROM tb_peo_assbdip WHERE fs_assbdip_dip_id = ? ORDER BY fs_assbdip_id"),
                      {s.fs_dip_id});
    for (; !rs.eof(); rs.moveNext()) {
      Riga_Filtro riga;
      riga.codass = rs.value(QStringLiteral("fs_assbdip_codass"));
      riga.tp = rs.value(QStringLiteral("fs_assbdip_tp"));
      riga.durata = Testo_Durata_Scrittura(rs.value(QStringLiteral("ft_assbdip_durata")));
      QString primo = dataVideoMemorizzata(rs.value(QStringLiteral("fd_assbdip_data")));
      if (primo.isEmpty() || riga.durata.isEmpty()) continue;
      // An entry covers a single day, but the filter judges entries by their last day, so both
      // ends must be set.
      QString ultimo = primo;
      int verdetto = Filtro_Usa;
      Filtra_X_Data(ambiente, s, Filtro_Scrittura, riga, verdetto, primo, ultimo);
      if (verdetto == Filtro_Salta) continue;
      if (verdetto == Filtro_Fine) break;
      // Inside the month a row with a Null code or kind is passed over without a message, since
      // Conta_Scrittura needs both texts.
      if (riga.codass.isNull() || riga.tp.isNull()) continue;
      int totale = 0;
      Conta_Scrittura(ambiente, s, 0, giornoDi(primo), riga.codass.toString(), riga.tp.toString(),
                      riga.durata, totale);
    }
  } catch (const std::exception& e) {
    mostraErroreLettura(ambiente, QStringLiteral("Leggi_Permessi_Recuperi_Dip"), e);
  }
}

void Leggi_Ferie_Anni_Dip(platform::Ambiente& ambiente, Stato_QVORSTFP& s, const QString& dipendente) {
  const int m = s.Mese_Sel + 1;
  const int y = s.Anno_Sel.trimmed().toInt();
  // The school year runs from 1 September to 31 August. March 2024 belongs to the year begun in
  // 2023: 20230901 to 20240831, counted up to the limit 20240331. From September on, the selected
  // year itself is the first.
  const int primoAnno = m >= 9 ? y : y - 1;
  const auto data = [](int anno, const char* resto) {
    return QStringLiteral("%1").arg(anno, 4, 10, QLatin1Char('0')) + QString::fromLatin1(resto);
  };
  const QString limite = data(y, "") + QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')) +
                         (m >= 1 && m <= 12 ? s.Giorni_Mesi[m] : QString());
  Leggi_Ferie_Festivita_Dip(ambiente, s, 0, dipendente, data(primoAnno, "0901"), data(primoAnno + 1, "0831"),
                            limite);
  // The previous year is closed, so its limit is its own last day. The offset 3 moves its counts
  // to places 4 to 6.
  Leggi_Ferie_Festivita_Dip(ambiente, s, 3, dipendente, data(primoAnno - 1, "0901"), data(primoAnno, "0831"),
                            data(primoAnno, "0831"));
}

void Leggi_Ferie_Festivita_Dip(platform::Ambiente& ambiente, Stato_QVORSTFP& s, int scarto,
                               const QString& dipendente, const QString& inizio_anno,
                               const QString& fine_anno, const QString& limite) {
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral(
            "SELECT fd_assdip_dt_ini, fd_assdip_dt_end, fs_assdip_tot_ass FROM tb_per_assdip WHERE "
            "fs_assdip_dip_id = ? AND fd_assdip_dt_ini >= ? AND fd_assdip_dt_end <= ? ORDER BY "
            "fd_assdip_dt_ini"),
        {dipendente, Data_Da_Otto_Cifre(inizio_anno), Data_Da_Otto_Cifre(fine_anno)});
    // Six characters keep the second slash, "25/12/", to match the "dd/MM/" text built for each
    // day below.
    QStringList festivi;
    for (const QString& f : s.Elenco_Festivi) festivi << f.left(6);
    for (; !rs.eof(); rs.moveNext()) {
      const QString totale = rs.text(QStringLiteral("fs_assdip_tot_ass"));
      // `k` is the place within a group of three. A "COAP" day has 2, so with offset 3 it lands in
      // Contatori_Totali[5].
      int k = 0;
      if (totale == QStringLiteral("CO"))
        k = 1;
      else if (totale == QStringLiteral("COAP"))
        k = 2;
      else if (totale == QStringLiteral("RFS"))
        k = 3;
      else
        continue;
      const QString inizio = Data_Otto_Cifre(rs.value(QStringLiteral("fd_assdip_dt_ini")));
      QString fine = Data_Otto_Cifre(rs.value(QStringLiteral("fd_assdip_dt_end")));
      if (inizio.isEmpty() || fine.isEmpty() || inizio > limite) continue;
      // Leave that runs past the limit counts up to it. With the limit 20240331, leave from
      // 28/03/2024 to 05/04/2024 is walked from Thursday to Sunday and gives three days if none is
      // a holiday.
      if (fine > limite) fine = limite;
      const QDate ultimo = QDate::fromString(fine, QStringLiteral("yyyyMMdd"));
      for (QDate d = QDate::fromString(inizio, QStringLiteral("yyyyMMdd")); d.isValid() && d <= ultimo;
           d = d.addDays(1)) {
        // This is Qt's own numbering, where Sunday is 7, and not the 1 of Calendario_Mese.
        if (d.dayOfWeek() == 7) continue;
        if (festivi.contains(d.toString(QStringLiteral("dd/MM/")))) continue;
        // The count adds to what is already there and nothing here clears it, so a second call for
        // the same employee would double it unless the counters are reset in between.
        s.Contatori_Totali[scarto + k] += 1;
      }
    }
  } catch (const std::exception& e) {
    mostraErroreLettura(ambiente, QStringLiteral("Leggi_Ferie_Festivita_Dip"), e);
  }
}

}  // namespace attendance::engine
