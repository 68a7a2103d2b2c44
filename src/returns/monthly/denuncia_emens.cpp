/*
 * Builds the XML lines of one employee's or collaborator's return from the figures gathered in
 * Emens. A collaborator's data come from a fixed-column record. An employee's return reads the
 * service periods, turns them into a day calendar and a list of weeks, and lets the person correct
 * what does not agree. The calendar must be ready before the lines are written, and the days are
 * queued with the writer only after the return is closed. Blocks that repeat from one employee to
 * the next are kept as text and appended again when their inputs are the same.
 */
#include "returns/monthly/denuncia_emens.h"

#include "platform/ambiente/ambiente.h"
#include "platform/forms/host.h"
#include "platform/text/value.h"
#include "returns/letture_invii.h"
#include "returns/monthly/campi_modello.h"
#include "returns/monthly/periodi_tfr.h"
#include "returns/valori_dma.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QDate>

#include <array>
#include <cmath>
#include <cstddef>

namespace returns::monthly {

namespace {

QString numeroDenuncia(double valore) {
  return platform::text::valueToText(QVariant(valore)).trimmed();
}

// Whole hours or days as the return counts them, on 32 bits.
qint32 intero(double valore) {
  // Halves round away from zero: 17.5 becomes 18.
  return static_cast<qint32>(std::lround(valore));
}

// Positions count from 1, as in the record's layout: (r, 28, 4) takes characters 28 to 31. Past
// the end of a short record the result is shorter or empty.
QString parteDenuncia(const QString& testo, int da, int lunghezza) {
  return testo.mid(da - 1, lunghezza);
}

// "dd/mm/yyyy" as year, month and day joined by "-"; the text is not checked.
QString dataXml(const QString& testo) {
  const QString t = testo.trimmed();
  // "05/03/2012" becomes "2012-03-05"; a blank text gives just "--".
  return t.mid(6, 4) + QLatin1Char('-') + t.mid(3, 2) + QLatin1Char('-') + t.left(2);
}

// An impossible date such as 31/02 gives an invalid QDate, for which Numeri_Settimana returns no
// weeks.
QDate comeDataDenuncia(const QString& ggmmaaaa) {
  // The periods' own "dd/mm/yyyy" read digit by digit (the weeks read two dates a period); any
  // other text as the format reads it.
  const auto cifra = [&ggmmaaaa](qsizetype i) { return ggmmaaaa[i].unicode() - u'0'; };
  const auto cifre = [&](qsizetype da, qsizetype n) {
    int v = 0;
    for (qsizetype i = da; i < da + n; ++i) {
      if (cifra(i) < 0 || cifra(i) > 9) return -1;
      v = v * 10 + cifra(i);
    }
    return v;
  };
  if (ggmmaaaa.size() == 10 && ggmmaaaa[2] == QLatin1Char('/') && ggmmaaaa[5] == QLatin1Char('/')) {
    const int g = cifre(0, 2);
    const int m = cifre(3, 2);
    const int a = cifre(6, 4);
    if (g >= 0 && m >= 0 && a >= 0) return QDate(a, m, g);
  }
  return QDate::fromString(ggmmaaaa, QStringLiteral("dd/MM/yyyy"));
}

// Whether day `d` (from 1) of a month's string of day flags has flag `c`: a day past its end has none.
bool segnaGiorno(const QString& giorni, int d, char16_t c) {
  return d >= 1 && d <= giorni.size() && giorni[d - 1].unicode() == c;
}

// The text of the element code `n` (its three digits): every declaration of a run names the same
// elements, whose codes are made once.
const QString& codiceElemento(int n) {
  static const std::array<QString, 1000> codici = [] {
    std::array<QString, 1000> c;
    // Written digit by digit: made at the first declaration of the program's life.
    for (std::size_t i = 0; i < c.size(); ++i) {
      // Code 54 gives "054": the leading zeros are part of the element's code.
      const char16_t cifre[3] = {char16_t(u'0' + i / 100), char16_t(u'0' + i / 10 % 10),
                                 char16_t(u'0' + i % 10)};
      c[i] = QString(reinterpret_cast<const QChar*>(cifre), 3);
    }
    return c;
  }();
  // The index is not checked: n must lie between 0 and 999.
  return codici[std::size_t(n)];
}

}  // namespace

// Weeks start on Sunday, and week 1 is whatever comes before the first Sunday from 2 January on.
// In 2012, when 1 January was a Sunday, that Sunday is 8 January: the 1st to the 7th are week 1,
// the 8th opens week 2 and the 15th week 3.
int Numero_Settimana(const QDate& giorno) {
  const QDate due(giorno.year(), 1, 2);
  if (giorno < due) return 1;
  // The first Sunday on or after 2 January.
  const QDate domenica = due.addDays((7 - due.dayOfWeek()) % 7);
  if (giorno < domenica) return 1;
  return 1 + 1 + int(domenica.daysTo(giorno) / 7);
}

// `numero` must be the week of `giorno` itself: the result is derived from it and not counted
// again, except on 1 January.
int Numero_Settimana_Seguente(const QDate& giorno, int numero) {
  const QDate dopo = giorno.addDays(1);
  // One reading of the calendar: the next day starts a year on 1 January.
  int anno = 0;
  int mese = 0;
  int giornoMese = 0;
  dopo.getDate(&anno, &mese, &giornoMese);
  if (mese == 1 && giornoMese == 1) return Numero_Settimana(dopo);
  // Every Sunday from 2 January on is one of those counted; 1 January is a new year's first day.
  return dopo.dayOfWeek() == 7 ? numero + 1 : numero;
}

// Gives one number per day, both ends included, so a week's number repeats for each of its days.
// Invalid or reversed dates give an empty list.
QList<int> Numeri_Settimana(const QDate& inizio, const QDate& fine) {
  QList<int> numeri;
  if (!inizio.isValid() || !fine.isValid() || fine < inizio) return numeri;
  numeri.reserve(fine.toJulianDay() - inizio.toJulianDay() + 1);
  // By the days' Julian numbers (Qt's day 0 a Monday): the count grows on a Sunday and starts
  // again on 1 January; no calendar is read for the days between.
  qint64 capodanno = QDate(inizio.year() + 1, 1, 1).toJulianDay();
  int n = Numero_Settimana(inizio);
  numeri << n;
  for (qint64 g = inizio.toJulianDay() + 1; g <= fine.toJulianDay(); ++g) {
    // The new year is tested before the Sunday, because a 1 January that is a Sunday must restart
    // the count and not raise it. From 30 December 2011 to 2 January 2012 the numbers are 53, 53,
    // 1, 1.
    if (g == capodanno) {
      const QDate nuovo = QDate::fromJulianDay(g);
      n = Numero_Settimana(nuovo);
      capodanno = QDate(nuovo.year() + 1, 1, 1).toJulianDay();
    } else if (g % 7 == 6) {
      ++n;
    }
    numeri << n;
  }
  return numeri;
}

Denunce_Emens::Denunce_Emens(platform::Ambiente& ambiente, Dati_Denunce dati, Mostra_Dialogo_Cococo dialogo)
    : ambiente_(ambiente), dati_(std::move(dati)), dialogo_(std::move(dialogo)) {
  // Without a dialog from the caller the real one is used. The lambda holds this object's address,
  // so it works only while the object stays where it was built.
  if (!dialogo_) dialogo_ = [this](int modo, Scambio_Dialogo_Cococo& s) { Apri_Cococo(ambiente_, modo, s); };
  Erase_Vettori(Emens);
}

void Denunce_Emens::operator()(Scrittore_Emens& scrittore, int TpSer, const QString& cod_dip,
                               Righe_Xml& righe) {
  if (TpSer == Servizio_Esterni)
    collaboratore(scrittore, cod_dip, righe);
  else
    dipendente(scrittore, TpSer, cod_dip, righe);
}

void Denunce_Emens::collaboratore(Scrittore_Emens& scrittore, const QString& cod_dip, Righe_Xml& righe) {
  const Scelte_Emens& s = scrittore.scelte();
  QString id = cod_dip;
  QString cf;
  QString cognome;
  QString nome;
  Leggi_Id_Dipendente(ambiente_, id, {{&cf, 1}, {&cognome, 4}, {&nome, 5}});
  Elimina_Car(cognome, Testo_Xml);
  nome = nome.left(20);
  Elimina_Car(nome, Testo_Xml);
  // The record is read by position: relation in 1-2, activity in 3-4, other cover in 5-7, start
  // date in 8-17, end date in 18-27 and a four-character value in 28-31. It must hold this
  // collaborator's data before the call.
  const QString& r = Record_Collaboratore;
  const QString rapporto = parteDenuncia(r, 1, 2).trimmed();
  QString attivita = parteDenuncia(r, 3, 2).trimmed();
  if (attivita.isEmpty()) attivita = QStringLiteral("05");
  const QString altra = parteDenuncia(r, 5, 3).trimmed();
  righe.Emens(QStringLiteral("036"), s.Elimina ? Tag_Elimina : Tag_Apertura, 3);
  righe.Emens(QStringLiteral("021"), Tag_Valore, 4, cf);
  righe.Emens(QStringLiteral("035"), Tag_Valore, 4, cognome);
  righe.Emens(QStringLiteral("098"), Tag_Valore, 4, nome);
  righe.Emens(QStringLiteral("031"), Tag_Valore, 4, scrittore.Istituto().Codice_Catastale);
  righe.Emens(QStringLiteral("139"), Tag_Valore, 4, rapporto);
  // For relations "11" and "09" the relation code itself takes the activity's place: "11" with
  // activity "05" writes "11" here.
  righe.Emens(QStringLiteral("030"), Tag_Valore, 4,
              rapporto == QLatin1String("11") || rapporto == QLatin1String("09") ? rapporto : attivita);
  righe.Emens(QStringLiteral("081"), Tag_Valore, 4, numeroDenuncia(Emens.Imponibili_Emens[3]));
  righe.Emens(QStringLiteral("003"), Tag_Valore, 4, parteDenuncia(r, 28, 4).trimmed());
  // Blank and "000" both read as 0 and leave the element out; otherwise the text goes out as it
  // stands in the record, zeros included.
  if (altra.toInt() != 0) righe.Emens(QStringLiteral("004"), Tag_Valore, 4, altra);
  righe.Emens(QStringLiteral("045"), Tag_Valore, 4, dataXml(parteDenuncia(r, 8, 10)));
  righe.Emens(QStringLiteral("002"), Tag_Valore, 4, dataXml(parteDenuncia(r, 18, 10)));
  righe.Emens(QStringLiteral("036"), Tag_Chiusura, 3);
}

void Denunce_Emens::dipendente(Scrittore_Emens& scrittore, int TpSer, const QString& cod_dip,
                               Righe_Xml& righe) {
  const Scelte_Emens& s = scrittore.scelte();
  const bool individuale = scrittore.Individuale();
  const bool accessoria = TpSer == Servizio_Accessorio;
  const bool partTime = TpSer == Servizio_Part_Time;
  // Of these slots, 0 and 1 add up to the days paid, 2 and 3 go out multiplied by 100, and 4 is
  // the part-time percentage.
  const auto& ore = Emens.Orario_Emens;

  // 1-3: the week, the periods and the calendar.
  Settimana_Dip = intero(ore[4]) != 0 ? QStringLiteral("PXXXXXX") : QStringLiteral("FXXXXXX");
  // Stays 1 for accessory pay, which reads no periods, so the weeks and the days of the month are
  // skipped for it below.
  int Salta = 1;
  QStringList Serv;
  QList<double> Serv_Ret;
  QList<std::pair<int, QString>> giorni;
  bool settimanaDaSalvare = false;
  if (!accessoria) {
    Scelte_Periodi_Tfr sp;
    sp.Tipo_Lavoro = s.Tipo_Lavoro;
    sp.Anno_Ril = dati_.Anno_Ril;
    sp.Mese_Ril = dati_.Mese_Ril;
    sp.Serv_Utente = dati_.Serv_Utente;
    Leggi_Dettagli_TFR(ambiente_, sp, Salta, Serv, Serv_Ret, cod_dip);
    // Every day starts as X, meaning outside service. Only the days of a period are overwritten,
    // and those still X are not written in the return.
    Calendario_Dip = QString(dati_.Giorni_Mese, QLatin1Char('X'));
    No_Anzianita_1995 = 1;
    if (individuale) {
      // 4: the days of the periods, and the absences that cut them.
      if (Salta == 0) {
        // A period is two "dd/mm/yyyy" dates joined in 20 characters. Only the day numbers are
        // used here, on the footing that both dates fall in the month of the return:
        // "05/03/201220/03/2012" covers days 5 to 20.
        for (const QString& periodo : Serv) {
          const int da = periodo.left(2).toInt();
          const int a = periodo.mid(10, 2).toInt();
          for (int d = da; d <= a && d <= Calendario_Dip.size(); ++d) {
            if (d < 1) continue;
            // A day flagged 1 among the holidays or 7 among the weekdays is in service but not
            // worked, and becomes N.
            const bool lavorativo = !segnaGiorno(dati_.Festivi_Mese, d, u'1') &&
                                    !segnaGiorno(dati_.Giorni_Settimana_Mese, d, u'7');
            Calendario_Dip[d - 1] = lavorativo ? QLatin1Char('S') : QLatin1Char('N');
          }
          // Absences come after the period's days are filled in; the other way round the S and N
          // marks would wipe them out.
          Tratta_Assenze_Dip(ambiente_, cod_dip, periodo.left(10), periodo.mid(10, 10), Calendario_Dip);
        }
      }
      // 5: the week kept for a part-time employee (only read here: it is written with the days).
      if (partTime) {
        try {
          QString memorizzata;
          const Chiave_Modello k =
              Chiave_Giorni_Uniemens(s.Anno_Sel, s.Istituto, cod_dip, QStringLiteral("99"),
                                     QStringLiteral("99"), QStringLiteral("1"));
          // A week this run keeps and has not stored yet counts as stored.
          if (const QString* inAttesa = scrittore.Settimana_In_Attesa(cod_dip); inAttesa != nullptr)
            memorizzata = *inAttesa;
          // A pending week saves the database read. An empty text counts as no week at all, and
          // then the default pattern is kept and marked for storing.
          if ((!memorizzata.isEmpty() || Leggi_Campo_UniEmens(ambiente_, k, memorizzata)) &&
              !memorizzata.isEmpty())
            Settimana_Dip = memorizzata;
          else
            settimanaDaSalvare = true;
        } catch (const std::exception& e) {
          // The error is told and the return goes on with the default week, which this branch does
          // not mark for storing.
          shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Aggiorna_Giorni_su_Uniemens"), e);
        }
        // A part-time return may not carry a week starting with F, which comes from a zero
        // percentage or from an older stored week. Only the first letter changes: "FXXXXXX"
        // becomes "PXXXXXX".
        if (Settimana_Dip.startsWith(QLatin1Char('F'))) Settimana_Dip[0] = QLatin1Char('P');
      }
      // 6: the calendar the person may correct.
      if (dati_.Chiedi_GG_Lavorati) {
        QString etichetta;
        QString id = cod_dip;
        Leggi_Id_Dipendente(ambiente_, id, etichetta, 0);
        Scambio_Dialogo_Cococo sc{cod_dip + QLatin1Char('-') + etichetta, QString(), s.Anno_Sel.toInt()};
        sc.Nome_Mese = dati_.Nome_Mese;
        sc.Calendario_Dip = Calendario_Dip;
        sc.Settimana_Dip = Settimana_Dip;
        sc.No_Anzianita_1995 = No_Anzianita_1995;
        sc.Giorni_Settimana_Mese = dati_.Giorni_Settimana_Mese;
        sc.Festivi_Mese = dati_.Festivi_Mese;
        dialogo_(Cococo_Giorni_Lavorati, sc);
        Calendario_Dip = sc.Calendario_Dip;
        Settimana_Dip = sc.Settimana_Dip;
        No_Anzianita_1995 = sc.No_Anzianita_1995;
        // After the dialog the week is stored again even if one was already kept, since the person
        // may have changed it.
        if (partTime) settimanaDaSalvare = true;
      }
      // The week is padded to eight characters so that the calendar begins at the ninth on every
      // row of the list.
      Elenco_Righe << Riga_Elenco_UniEmens{
          QString(), QString::number(No_Anzianita_1995) + cod_dip,
          (Settimana_Dip + QStringLiteral("        ")).left(8) + Calendario_Dip};
    }
  }

  // The declaration.
  QString id = cod_dip;
  QString cf;
  QString cognome;
  QString nome;
  Leggi_Id_Dipendente(ambiente_, id, {{&cf, 1}, {&cognome, 4}, {&nome, 5}});
  Elimina_Car(cognome, Testo_Xml);
  nome = nome.left(20);
  Elimina_Car(nome, Testo_Xml);
  const int mese = s.Mese_Indice + 1;
  righe.Emens(codiceElemento(54), s.Elimina ? Tag_Elimina : Tag_Apertura, 3);
  righe.Emens(codiceElemento(22), Tag_Valore, 4, cf);
  righe.Emens(codiceElemento(35), Tag_Valore, 4, cognome);
  righe.Emens(codiceElemento(98), Tag_Valore, 4, nome);
  const qint32 percentuale = intero(ore[4]);
  // These values are also the key for reusing the block. The percentage is passed as 0 unless the
  // return is part-time, which leaves its elements out.
  righeRapporto({.vocabolario = righe.Vocabolario().Serie(),
                 .settimana = Settimana_Dip.left(1),
                 .anzianita = No_Anzianita_1995,
                 .contribuzione = s.Tipo_Contribuzione,
                 .anno = s.Anno_Sel.toInt(),
                 .mese = mese,
                 .individuale = individuale,
                 .catastale = scrittore.Istituto().Codice_Catastale,
                 .ore = intero(ore[3]),
                 .percentuale = partTime ? percentuale : 0},
                righe);
  const auto& imp = Emens.Imponibili_Emens;
  const auto& con = Emens.Contributi_Emens;
  // An ordinary return takes slots 0 and 1 together, an accessory one slot 2 alone; the
  // contributions below follow the same split.
  righe.Emens(codiceElemento(81), Tag_Valore, 5, numeroDenuncia(accessoria ? imp[2] : imp[0] + imp[1]));
  if (individuale)
    righe.Emens(codiceElemento(150), Tag_Valore, 5,
                numeroDenuncia(shell::Arrotonda_Due_Decimali(accessoria ? con[2] : con[0] + con[1])));
  QString teorica = QStringLiteral("0");
  if (!Emens.Qualifica_Dip.isEmpty() && !accessoria) {
    double importo = 0;
    Leggi_IIS_Teorica(ambiente_, dati_.Letture, Emens.Qualifica_Dip, importo);
    Leggi_Sti_Teorico(ambiente_, dati_.Letture, (QStringLiteral("0") + QString::number(mese)).right(2),
                      Emens.Qualifica_Dip, importo);
    // The cents are dropped, not rounded: 1523.97 gives "1523". Accessory pay and employees
    // without a qualification keep "0".
    teorica = QString::number(static_cast<qint64>(std::trunc(importo)));
  }
  righe.Emens(codiceElemento(146), Tag_Valore, 5, teorica);

  // 7: the weeks worked.
  int settimane = 0;
  QString primo;
  QString ultimo;
  if (Salta == 0) {
    // The first period's start and the last one's end serve only to fill the correction dialog of
    // step 9.
    if (!Serv.isEmpty()) {
      primo = Serv.first().left(10);
      ultimo = Serv.last().mid(10, 10);
    }
    settimane = settimaneLavorate(Serv, righe);
  }
  // 8: the days of the month.
  if (individuale && Salta == 0) {
    giorni.reserve(Calendario_Dip.size());
    for (int d = 1; d <= Calendario_Dip.size(); ++d) {
      const QChar c = Calendario_Dip[d - 1];
      if (c == QLatin1Char('X')) continue;
      // Absence and non-working days both go out as N, and a letter other than A, N, S or X goes
      // out unchanged. A calendar "XXSNA" writes day 3 as S and days 4 and 5 as N.
      const QString valore = c == QLatin1Char('A') || c == QLatin1Char('N') ? QStringLiteral("N")
                             : c == QLatin1Char('S')                        ? QStringLiteral("S")
                                                                            : QString(c);
      righe.Emens(codiceElemento(163), Tag_Giorno, 5, numeroGiorno(d));
      righe.Emens(codiceElemento(164), Tag_Valore, 6, valore);
      righe.Emens(codiceElemento(163), Tag_Chiusura, 5);
      giorni << std::pair<int, QString>{d, valore};
    }
  }
  // 9: the days paid, corrected with the person when they do not agree with the weeks.
  QString pagati = QStringLiteral("0");
  if (!accessoria) {
    int gg = intero(ore[0]) + intero(ore[1]);
    // Asks when there are no days, fewer days than weeks, or days without weeks. With 5 weeks, 26
    // days pass and 3 days open the dialog.
    if (gg == 0 || gg < settimane || (gg > 0 && settimane == 0)) {
      // The dialog's text is one digit of weeks, two of days, four blanks and the two dates: 5
      // weeks and 3 days start it with "503".
      QString testo = QString::number(settimane).right(1) +
                      (QStringLiteral("0") + QString::number(gg)).right(2) + QStringLiteral("    ") + primo +
                      ultimo;
      const QString messaggio =
          gg == 0
              ? QStringLiteral("I <giorni inps> risultano uguali a Zero. Correggere nella videata che segue.")
          : gg < settimane
              ? QStringLiteral(
                    "I giorni retribuiti risultano minori delle settimane lavorate. Correggere nella "
                    "videata che segue.")
              : QStringLiteral(
                    "Risultano giorni retribuiti in assenza di settimane lavorate. Correggere nella "
                    "videata che segue.");
      ambiente_.host().messageBox(messaggio, platform::mb::Information, s.Titolo);
      QString etichetta;
      QString idEt = cod_dip;
      Leggi_Id_Dipendente(ambiente_, idEt, etichetta, 0);
      Scambio_Dialogo_Cococo sc{cod_dip + QLatin1Char('-') + etichetta, testo, s.Anno_Sel.toInt()};
      dialogo_(Cococo_Supplente, sc);
      testo = sc.Testo;
      // The two-digit days the dialog gives back; a period typed after them is not used here.
      const QString cifre = testo.left(2);
      // Counts only the leading digits, since toInt would give 0 for a text such as "7/". No digit
      // at all gives 0, and the number typed is not checked against the weeks again.
      qsizetype n = 0;
      while (n < cifre.size() && cifre[n].isDigit()) ++n;
      gg = cifre.left(n).toInt();
    }
    pagati = QString::number(gg);
  }
  righe.Emens(codiceElemento(72), Tag_Valore, 5, pagati);
  if (individuale) {
    // Full-time and accessory returns give slot 0 as it is, the others slot 2 in hundredths.
    // Rounding comes before the multiplication, so 17.6 goes out as 1800.
    if (TpSer == Servizio_Tempo_Pieno || accessoria) {
      righe.Emens(codiceElemento(151), Tag_Valore, 5, QString::number(intero(ore[0])));
      righe.Emens(codiceElemento(153), Tag_Valore, 5, QStringLiteral("S"));
    } else {
      righe.Emens(codiceElemento(152), Tag_Valore, 5, QString::number(intero(ore[2]) * 100));
      righe.Emens(codiceElemento(153), Tag_Valore, 5, QStringLiteral("N"));
    }
  }
  // Closes the element that righeRapporto opened with its last line, whether that block was
  // written now or appended from the kept text.
  righe.Emens(codiceElemento(49), Tag_Chiusura, 4);
  righe.Emens(codiceElemento(54), Tag_Chiusura, 3);

  // A part-time week is queued even when no day was written; with neither days nor a week to
  // store, nothing is queued.
  if (individuale && !accessoria && (!giorni.isEmpty() || (partTime && settimanaDaSalvare)))
    salvaGiorni(scrittore, TpSer, cod_dip, partTime && settimanaDaSalvare, giorni);
}

void Denunce_Emens::righeRapporto(const Rapporto& r, Righe_Xml& righe) {
  // Everything these lines depend on must come in through r, vocabulary included: a value read
  // from elsewhere would be missed by this comparison, and the previous employee's text would go
  // out.
  if (rapporto_ && *rapporto_ == r) {
    righe.Accoda(righeRapporto_);
    return;
  }
  // Marks where this block begins; what is appended from here on is copied at the end as the text
  // to reuse.
  const qsizetype da = righe.testo().size();
  // Year and month as one number, so that periods compare in order: January 2022 is 202201 and
  // still takes "EP", February is 202202 and takes "CPUB".
  const int annoMese = r.anno * 100 + r.mese;
  const bool cpub = annoMese >= 202202;
  righe.Emens(QStringLiteral("107"), Tag_Valore, 4, QStringLiteral("2"));
  righe.Emens(QStringLiteral("108"), Tag_Valore, 4, r.settimana);
  righe.Emens(QStringLiteral("109"), Tag_Valore, 4, QStringLiteral("D"));
  if (!r.contribuzione.isEmpty()) righe.Emens(QStringLiteral("133"), Tag_Valore, 4, r.contribuzione);
  if (r.anno > 2014)
    righe.Emens(QStringLiteral("166"), Tag_Valore, 3,
                r.anzianita == 1 ? QStringLiteral("S") : QStringLiteral("N"));
  if (r.individuale) righe.Emens(QStringLiteral("149"), Tag_Valore, 4, QStringLiteral("000"));
  righe.Emens(QStringLiteral("031"), Tag_Valore, 4, r.catastale);
  righe.Emens(QStringLiteral("032"), Tag_Valore, 4, cpub ? QStringLiteral("CPUB") : QStringLiteral("EP"));
  if (cpub) righe.Emens(QStringLiteral("167"), Tag_Valore, 4, QStringLiteral("02"));
  righe.Emens(QStringLiteral("143"), Tag_Valore, 4, QString::number(r.ore * 100));
  if (r.percentuale != 0) {
    righe.Emens(QStringLiteral("144"), Tag_Valore, 4, QString::number(r.percentuale));
    // Only for a week starting with V and from June 2012 on, as 201205 itself is excluded.
    if (r.settimana == QLatin1String("V") && annoMese > 201205)
      righe.Emens(QStringLiteral("165"), Tag_Valore, 4, QString::number(r.percentuale));
  }
  righe.Emens(QStringLiteral("145"), Tag_Valore, 4, QStringLiteral("13000"));
  righe.Emens(QStringLiteral("049"), Tag_Apertura, 4);
  rapporto_ = r;
  righeRapporto_ = righe.testo().mid(da);
}

// Writes one block for each distinct week touched by the periods and returns how many there are.
// The count is later compared with the days paid.
int Denunce_Emens::settimaneLavorate(const QStringList& Serv, Righe_Xml& righe) {
  static const QString settimana = QStringLiteral("123");
  static const QString identificativo = QStringLiteral("078");
  static const QString copertura = QStringLiteral("135");
  // The lines are made of the weeks' numbers and of the vocabulary's names alone.
  const std::uint64_t vocabolario = righe.Vocabolario().Serie();
  Settimane_Periodi& fatte = settimane_;
  // The kept lines serve again only if the vocabulary and every period, in the same order, are the
  // same.
  bool uguali = fatte.fatte && fatte.vocabolario == vocabolario && fatte.periodi.size() == Serv.size();
  for (qsizetype i = 0; uguali && i < Serv.size(); ++i)
    uguali = QStringView(Serv[i]).left(20) == fatte.periodi[i];
  if (uguali) {
    righe.Accoda(fatte.righe);
    return fatte.settimane;
  }
  const qsizetype da = righe.testo().size();
  int settimane = 0;
  int piuAlta = 0;
  for (const QString& periodo : Serv) {
    for (const int n :
         Numeri_Settimana(comeDataDenuncia(periodo.left(10)), comeDataDenuncia(periodo.mid(10, 10)))) {
      // A week shared by several days or by two periods counts once. With 1-14 and 15-20 March
      // 2012 the first gives weeks 9, 10 and 11 and the second adds only 12, four in all. The
      // periods must come in date order within one year, since a lower number after a higher one
      // is skipped.
      if (n <= piuAlta) continue;
      piuAlta = n;
      ++settimane;
      righe.Emens(settimana, Tag_Apertura, 5);
      righe.Emens(identificativo, Tag_Valore, 6, QString::number(n));
      righe.Emens(copertura, Tag_Valore, 6, QStringLiteral("X"));
      righe.Emens(settimana, Tag_Chiusura, 5);
    }
  }
  fatte.fatte = true;
  fatte.vocabolario = vocabolario;
  fatte.periodi.clear();
  for (const QString& periodo : Serv) fatte.periodi << periodo.left(20);
  fatte.settimane = settimane;
  // Taken once all the blocks are out, so that a later match appends the whole run of weeks.
  fatte.righe = righe.testo().mid(da);
  return settimane;
}

const QString& Denunce_Emens::numeroGiorno(int d) {
  // Every declaration of the run writes the same days: their numbers are made once.
  if (d < 0 || d >= int(numeriGiorno_.size())) {
    // A number outside the table shares this one member, so the reference returned holds only
    // until the next such call.
    altroGiorno_ = QString::number(d);
    return altroGiorno_;
  }
  QString& testo = numeriGiorno_[std::size_t(d)];
  // A null text marks a number not made yet.
  if (testo.isNull()) testo = QString::number(d);
  return testo;
}

void Denunce_Emens::salvaGiorni(Scrittore_Emens& scrittore, int TpSer, const QString& cod_dip, bool settimana,
                                const QList<std::pair<int, QString>>& giorni) {
  // Only queues the days with the writer. The flag says whether the week goes with them, and the
  // week text is the one left by the lookup or the dialog, so this must run before the next
  // employee resets it.
  scrittore.Accoda_Giorni(TpSer, Giorni_Dipendente{cod_dip, settimana, Settimana_Dip, giorni});
}

}  // namespace returns::monthly
