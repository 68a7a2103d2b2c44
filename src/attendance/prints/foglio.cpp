/*
 * Composes an employee's monthly sheet line by line and sends the lines to the print device, while
 * completing the month's figures on the way. The opening balance comes from Progressivi_Mese, the
 * day loop prints Minuti_Giorno and adds it into Totali_Mese, and the closing balance is the
 * opening one plus those totals. The engine calls and the sheet share one state, and the day loop
 * also writes modules and compensatory-rest minutes back into it. Totali_Mese is added to and not
 * reset here, so it must be zero when an employee's sheet begins.
 */
#include "attendance/prints/foglio.h"

#include "attendance/engine/calendario.h"
#include "attendance/engine/codici.h"
#include "attendance/engine/moduli.h"
#include "attendance/engine/progressivi.h"
#include "attendance/prints/numeri_foglio.h"
#include "attendance/prints/selezioni.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"

namespace attendance::prints {

namespace {

const QString RigaDiStelle = QString(132, QLatin1Char('*'));

// An error of one of the sheet's own steps: told (kind 94 silently); the caller empties the field
// and goes on.
void segnalaErroreFoglio(platform::Ambiente& ambiente, const std::exception& e) {
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  if (errore != nullptr && errore->numero() == 94) return;
  ambiente.host().messageBox(
      QStringLiteral("Si è verificato un errore nella Sub Stampa_Foglio_Presenza") + shell::ACapo +
          shell::Str(errore != nullptr ? errore->numero() : shell::Errore_Interno) + QLatin1Char('-') +
          (errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what())),
      platform::mb::Critical);
}

QString rigaSaldo(long long saldo) {
  const Giorni_Ore_Minuti g = Dividi_Minuti(saldo);
  return QStringLiteral("  Totale Minuti Servizio prestato in più:") + A_Destra(Testo_Numero(saldo), 5) +
         QStringLiteral(" (Giorni:") + Testo_Numero(g.giorni) + QStringLiteral(" Ore:") +
         Testo_Numero(g.ore) + QStringLiteral(" Minuti:") + Testo_Numero(g.minuti) + QLatin1Char(')');
}

// The indexes follow the columns of the day rows: 3 recoveries, 4 overtime, 5 substitutions and 10
// extra activities count for the employee, 1 compensatory rest and 2 personal leave against him.
// With 120 in column 3, 60 in column 1 and 30 in column 2 the balance is 30. The other columns are
// printed but do not move it.
long long saldo(const std::array<int, 16>& p) {
  return static_cast<long long>(p[3]) + p[4] + p[5] + p[10] - p[1] - p[2];
}

struct Ore_Minuti {
  long long ore = 0;
  long long minuti = 0;
};
// The sign is dropped and hours are not turned into days: both 135 and -135 give 2 hours and 15
// minutes.
Ore_Minuti oreMinutiDelFoglio(long long m) {
  const long long a = std::llabs(m);
  return {a / 60, a % 60};
}

}  // namespace

void Stampa_Foglio_Presenza(platform::Ambiente& ambiente, Stato_Stampa& s, Uscita_Stampa& uscita, int& flag) {
  engine::Stato_QVORSTFP& m = s.m;
  flag = 0;
  // Runs a step of the sheet; an error empties the field the step was building.
  auto passo = [&](QString& campo, auto&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      segnalaErroreFoglio(ambiente, e);
      campo.clear();
    }
  };
  auto riga = [&](const QString& r) { Output_Riga(uscita, r); };
  // The clamp keeps the day loops between 1 and 31, whatever the filter or the caller left in the
  // state; with 0 no day row is printed.
  const int fine = std::clamp(s.Fine_gg_Stampa, 0, 31);
  const QString sede = m.Cod_Sede_Orari;

  if (s.Primst == 1)
    uscita.Nuova_Pagina();
  else
    s.Primst = 1;

  if (m.Ok_Da_Contatori) engine::Leggi_Progressivi_Mese_Precedente(ambiente, m, m.fs_dip_id);
  // Copied after the load above, so that the opening lines show the balance before this month and
  // the closing lines can add the month's totals to the same base. Without Ok_Da_Contatori the
  // values already in the state serve as that base.
  const std::array<int, 16> pm = m.Progressivi_Mese;
  const long long s0 = saldo(pm);

  // Stays 0 when no day up to the last has a module; element 0 of Modulo_Giorno then supplies the
  // number that is looked up.
  int primo = 0;
  for (int g = 1; g <= fine; ++g)
    if (m.Modulo_Giorno[size_t(g)] != 0) {
      primo = g;
      break;
    }
  const int moduloPrimo = m.Modulo_Giorno[size_t(primo)];

  riga(QStringLiteral(" "));
  if (uscita.Stampante()) uscita.Carattere(QStringLiteral("n"));
  // Mese_Sel counts from 0, so 0 takes the first name of the list; a value outside 0 to 11 prints
  // no name.
  const QString nomeMese = m.Mese_Sel >= 0 && m.Mese_Sel < 12 ? Nomi_Mesi().at(m.Mese_Sel) : QString();
  riga(QStringLiteral("  FOGLIO DI PRESENZA DEL MESE DI ") + nomeMese + QLatin1Char(' ') + m.Anno_Sel);
  riga(QString());
  riga(QStringLiteral("  ") + m.fs_dip_id + QStringLiteral(" - ") + m.fs_dip_cogn + QLatin1Char(' ') +
       m.fs_dip_nome);
  riga(QString());

  QString idModulo = QString::number(moduloPrimo);
  int nonTrovato = 0;
  QString descrizione;
  int bloccoE = 0, bloccoU = 0;
  engine::Leggi_Id_Modulo_Orario(ambiente, m, sede, idModulo, nonTrovato, descrizione, bloccoE, bloccoU);
  if (nonTrovato == 1) {
    flag = 1;
    return;
  }
  // The description has two parts: the first 38 characters are the text printed below, the rest
  // are settings. In the settings a leading "1" marks flexible hours and the next seven characters
  // mark the days from Sunday to Saturday with "s". So "1nsssssn" names Monday to Friday in the
  // flexible heading.
  m.Desc_Modulo_Orario = descrizione.mid(38);
  riga(QStringLiteral("  Modulo orario al 1° giorno di servizio nel mese: ") + QString::number(moduloPrimo) +
       QStringLiteral(" - ") + descrizione.left(38));
  if (uscita.Stampante()) uscita.Carattere(QStringLiteral("c"));

  const bool flessibile = m.Desc_Modulo_Orario.startsWith(QLatin1Char('1'));
  if (!flessibile) {
    riga(QStringLiteral(
        "  GG. ORARIO DI  SERVIZIO         GG. ORARIO DI  SERVIZIO         GG. ORARIO DI  SERVIZIO  "
        "       GG. ORARIO DI  SERVIZIO"));
    engine::Leggi_Orario_Settimanale(ambiente, m, sede, moduloPrimo);
    // Orario_Settimana runs from 1 for Sunday to 7 for Saturday. The first 23 characters of an
    // entry are the hours shown here; the last 3 are its minutes, which the day rows use.
    auto G = [&](int d) { return m.Orario_Settimana[size_t(d)].left(23); };
    riga(QStringLiteral("  LUN.") + G(2) + QStringLiteral("     MER.") + G(4) + QStringLiteral("     VEN.") +
         G(6) + QStringLiteral("     DOM.") + G(1));
    riga(QStringLiteral("  MAR.") + G(3) + QStringLiteral("     GIO.") + G(5) + QStringLiteral("     SAB.") +
         G(7));
  } else {
    int media = 0, minuti = 0;
    // The 2 is the weekday argument, Monday in this numbering; the sheet prints the average and
    // leaves the day's own minutes aside.
    engine::Calcola_Orario_Medio_Giornaliero(2, m.Desc_Modulo_Orario, media, minuti);
    static const char* const giorni[] = {"Dom ", "Lun ", "Mar ", "Mer ", "Gio ", "Ven ", "Sab "};
    QString r = QStringLiteral("  IL SERVIZIO PRESTATO È RAPPORTATO ALLA MEDIA GIORNALIERA DI MINUTI ") +
                Testo_Numero(media) + QStringLiteral(" nei giorni di:");
    for (int d = 1; d <= 7; ++d)
      if (m.Desc_Modulo_Orario.mid(d, 1) == QLatin1String("s")) r += QString::fromLatin1(giorni[d - 1]);
    riga(r);
  }
  riga(QString());

  // Opening figures.
  QString r11 = rigaSaldo(s0);
  // The mark refers to the deduction note near the foot of the sheet, which depends on the same
  // test.
  if (m.Minuti_Detratti != 0) r11 += QStringLiteral("(*)");
  riga(r11);
  const Ore_Minuti l104 = oreMinutiDelFoglio(pm[9]);
  const Ore_Minuti personali = oreMinutiDelFoglio(pm[2]);
  const Ore_Minuti assemblee = oreMinutiDelFoglio(pm[6]);
  riga(QStringLiteral("  Totale permessi  Legge 104  fruiti Ore: ") + A_Destra(Testo_Numero(l104.ore), 4) +
       QStringLiteral(" Minuti:") + A_Destra(Testo_Numero(l104.minuti), 4));
  riga(QStringLiteral("  Totale permessi  personali  fruiti Ore: ") +
       A_Destra(Testo_Numero(personali.ore), 4) + QStringLiteral(" Minuti:") +
       A_Destra(Testo_Numero(personali.minuti), 4) +
       QStringLiteral(" - Totale permessi per assemblee sindacali Ore:") +
       A_Destra(Testo_Numero(assemblee.ore), 4) + QStringLiteral(" Minuti:") +
       A_Destra(Testo_Numero(assemblee.minuti), 4));
  riga(RigaDiStelle);
  // The heading must follow the same switch as the first minutes column of the day rows: minutes
  // in service when stampings are counted, scheduled minutes otherwise.
  const QString K1 = m.Conta_Timb ? QStringLiteral("SERVIZ.") : QStringLiteral("ORARIO ");
  const QString K2 = m.Conta_Timb ? QStringLiteral("IN SEDE") : QStringLiteral("GIORNAL");
  riga(
      QStringLiteral("  GIORNO  MOTIVO ASSENZA      ") + K1 +
      QStringLiteral(
          " RIPOSO   PERMESSI RECUPERI STRAOR-  SOSTITU- ASSEM-   SCIOPERI PERMESSI PERMESSI ATTIVITA DIFF"));
  riga(QString(30, QLatin1Char(' ')) + K2 +
       QStringLiteral(
           " COMPEN.  PERSONAL          DINARIO  ZIONI    BLEE     ORARI    SERVIZIO Legge104  EXTRA  "));
  riga(RigaDiStelle);

  // The days.
  for (int g = 1; g <= fine; ++g) {
    const size_t gi = size_t(g);
    const int settimana = m.Calendario_Mese[gi].giorno_settimana;
    QString motivo;
    // A return inside this step leaves the lambda alone, so the day's row is still printed and
    // totalled below, with whatever reason was set by then.
    passo(motivo, [&] {
      // Days without a module are given module 1, and the state keeps it, so the row prints 1 as
      // well.
      if (m.Modulo_Giorno[gi] == 0) m.Modulo_Giorno[gi] = 1;
      if (m.Modulo_Giorno[gi] != moduloPrimo)
        engine::Leggi_Orario_Settimanale(ambiente, m, sede, m.Modulo_Giorno[gi]);
      const QString assenza = m.Assenza_Giorno[gi];
      const bool festivo = m.Calendario_Mese[gi].festivo != 0;
      if (!assenza.isEmpty()) {
        QString desc, codTot;
        engine::Leggi_Id_Tipo_Assenza(ambiente, m, assenza, desc, codTot);
        // On a Sunday or a holiday the absence type's totals code is looked up too; when the
        // answer is "1" the row shows no reason and the compensatory-rest step is not reached.
        if (settimana == 1 || festivo) {
          QString fest;
          engine::Leggi_Id_Totali_Assenze(ambiente, QStringLiteral("10"), codTot, fest);
          if (fest == QLatin1String("1")) {
            motivo = QString();
            return;
          }
        }
        motivo = desc;
        if (!m.Cod_Rip_Com.isEmpty() && assenza == m.Cod_Rip_Com) {
          // The compensatory rest: the minutes of the module of the last day worked.
          for (int d = g - 1; d >= 1; --d) {
            if (m.Minuti_Giorno[size_t(d)][0] == 0) continue;
            QString id = QString::number(m.Modulo_Giorno[size_t(d)]);
            int manca = 0;
            QString descr;
            int be = 0, bu = 0;
            engine::Leggi_Id_Modulo_Orario(ambiente, m, sede, id, manca, descr, be, bu);
            if (manca == 0) m.Desc_Modulo_Orario = descr.mid(38);
            m.Modulo_Giorno[gi] = m.Modulo_Giorno[size_t(d)];
            break;
          }
          int minuti = 0;
          if (!m.Desc_Modulo_Orario.startsWith(QLatin1Char('1'))) {
            // For fixed hours the configured minutes win; when they are 0 the module's minutes for
            // this weekday are read instead.
            if (m.Min_Rip_Com != 0)
              minuti = m.Min_Rip_Com;
            else
              engine::Leggi_Orario_Giornaliero(ambiente, sede, m.Modulo_Giorno[gi], settimana, QString(),
                                               minuti);
          } else {
            int media = 0, delGiorno = 0;
            engine::Calcola_Orario_Medio_Giornaliero(settimana, m.Desc_Modulo_Orario, media, delGiorno);
            // For flexible hours the order is the other way round: the daily average first, then
            // the configured minutes, and 360 (six hours) when both are 0.
            minuti = media != 0 ? media : (m.Min_Rip_Com != 0 ? m.Min_Rip_Com : 360);
          }
          // Added before the row is built, so the rest shows in column 1, enters the totals and
          // lowers the closing balance. It is added to the state's own figure, so printing again
          // from the same state would count it twice.
          m.Minuti_Giorno[gi][1] += minuti;
        }
        return;
      }
      if (festivo) {
        // The holiday number is padded to four digits to form its key: 106 becomes "0106".
        engine::Leggi_Id_Giorno_Festivo(
            ambiente, m, QStringLiteral("%1").arg(m.Calendario_Mese[gi].festivo, 4, 10, QLatin1Char('0')),
            motivo);
        return;
      }
      // Reached when the day has neither an absence nor a holiday. No minutes stamped on a weekday
      // means "Assente" if the week's schedule has minutes for it, such as "360", and "Non in
      // servizio" if those three characters are blank or 0.
      if (m.Conta_Timb && m.Minuti_Giorno[gi][0] == 0 && settimana != 1) {
        const int previsti = m.Orario_Settimana[size_t(settimana)].right(3).trimmed().toInt();
        motivo = previsti != 0 ? QStringLiteral("Assente") : QStringLiteral("Non in servizio");
      }
    });
    QString giorno;
    engine::Leggi_Giorno(settimana, giorno);
    // The day's line built in place: its numbers go straight into it.
    QString r;
    r.reserve(140);
    r += QLatin1String("  ");
    Accoda_Numero_A_Destra(r, g, 2);
    r += QLatin1Char(' ');
    r += giorno;
    r += QLatin1Char(' ');
    r += A_Sinistra(motivo, 20);
    Accoda_Numero_A_Destra(r, m.Modulo_Giorno[gi], 3);
    r += QLatin1Char(' ');
    if (m.Conta_Timb)
      Accoda_Numero_A_Destra(r, m.Minuti_Giorno[gi][0], 3);
    else
      r += m.Orario_Settimana[size_t(std::clamp(settimana, 0, 7))].right(3);
    for (int c = 1; c <= 10; ++c) {
      Accoda_Numero_A_Destra(r, m.Minuti_Giorno[gi][size_t(c)], 9);
      m.Totali_Mese[size_t(c)] += m.Minuti_Giorno[gi][size_t(c)];
    }
    // Column 11, the difference, is shown for the day but kept out of the totals.
    Accoda_Numero_A_Destra(r, m.Minuti_Giorno[gi][11], 5);
    riga(r);
  }

  // Closing figures.
  const std::array<int, 12>& t = m.Totali_Mese;
  // Must keep the same columns and signs as saldo. An opening 30 with totals of 60 in column 3 and
  // 45 in column 1 closes at 45.
  const long long s1 = s0 + t[3] + t[4] + t[5] + t[10] - t[1] - t[2];
  riga(RigaDiStelle);
  QString totali = QStringLiteral("                   T O T A L E       ");
  for (int c = 1; c <= 10; ++c) totali += A_Destra(Testo_Numero(t[size_t(c)]), 9);
  riga(totali);
  riga(RigaDiStelle);
  riga(rigaSaldo(s1));
  const Ore_Minuti l104f = oreMinutiDelFoglio(static_cast<long long>(pm[9]) + t[9]);
  const Ore_Minuti personalif = oreMinutiDelFoglio(static_cast<long long>(pm[2]) + t[2]);
  const Ore_Minuti assembleef = oreMinutiDelFoglio(static_cast<long long>(pm[6]) + t[6]);
  riga(QStringLiteral("  Totale permessi Legge 104  fruiti  Ore: ") + A_Destra(Testo_Numero(l104f.ore), 4) +
       QStringLiteral(" Minuti:") + A_Destra(Testo_Numero(l104f.minuti), 4));
  riga(QStringLiteral("  Totale permessi personali  fruiti  Ore: ") +
       A_Destra(Testo_Numero(personalif.ore), 4) + QStringLiteral(" Minuti:") +
       A_Destra(Testo_Numero(personalif.minuti), 4) +
       QStringLiteral(" - Totale permessi per assemblee sindacali Ore:") +
       A_Destra(Testo_Numero(assembleef.ore), 5) + QStringLiteral(" Minuti:") +
       A_Destra(Testo_Numero(assembleef.minuti), 4));
  if (m.Stampa_Riepilogo_Ferie) {
    const std::array<int, 11>& ct = m.Contatori_Totali;
    riga(QStringLiteral("  Totale Ferie -Anno Precedente   Giorni:") +
         A_Destra(Testo_Numero(ct[2] + ct[4]), 5) + QStringLiteral(" Anno Corrente Giorni:") +
         Testo_Numero(ct[1]) + QStringLiteral("  -Festività Soppresse Giorni:") + Testo_Numero(ct[3]));
    riga(QStringLiteral(" "));
  }
  if (m.Ok_Da_Contatori) {
    // Columns 1 to 10 are added to the progressives loaded at the start, under the same switch,
    // and then stored; column 11 is not carried on.
    for (int c = 1; c <= 10; ++c) m.Progressivi_Mese[size_t(c)] += t[size_t(c)];
    engine::Salva_Progressivi_Mese(ambiente, m, m.fs_dip_id);
  }
  if (m.St_Note) {
    for (int i = 0; i <= 3; ++i) {
      const QString nota = m.Parametri_Form.value(i);
      if (nota.trimmed().isEmpty()) continue;
      // The first two notes print whenever they hold text; the last two need a negative closing
      // balance as well.
      if (i >= 2 && s1 >= 0) continue;
      riga(QStringLiteral("  ") + nota);
    }
  }
  // Dividing by 60.0 keeps part hours: 90 deducted minutes are passed on as 1.5.
  if (m.Minuti_Detratti != 0)
    riga(QStringLiteral("  (*) - Detratte n.") + Testo_Numero(m.Minuti_Detratti / 60.0) +
         QStringLiteral(" ore retribuite nel mese (pari a minuti ") + QString::number(m.Minuti_Detratti) +
         QStringLiteral(")."));
  riga(QStringLiteral(" "));
  riga(QStringLiteral("  Data di Stampa:") + m.Data_Stampa);
  riga(QStringLiteral(" "));
  riga(QStringLiteral(" "));
  riga(QStringLiteral(
      "               PER NOTIFICA                                                               PER "
      "PRESA VISIONE"));
  // The left side is set to 30 characters, so the employee's name starts after 12 + 30 + 48 = 90
  // characters, whatever the length of the signatory's title.
  riga(QString(12, QLatin1Char(' ')) + A_Sinistra(s.Firma_Desc, 30) + QString(48, QLatin1Char(' ')) +
       m.fs_dip_cogn + QLatin1Char(' ') + m.fs_dip_nome);
  riga(QString(12, QLatin1Char(' ')) + A_Sinistra(s.Firma_Nome, 30) + QString(45, QLatin1Char(' ')) +
       QString(28, QLatin1Char('_')));
}

}  // namespace attendance::prints
