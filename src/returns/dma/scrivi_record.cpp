/*
 * Turns one scanned pay row into the texts of one or more DMA records and hands each to the log.
 * Scrivi_Record_DMA chooses the way: the row's own service rows, the pension periods with the
 * earlier month, or a single quadro without a service row; a quadro V1 from the notes may follow.
 * Where rows share the amounts, days and hours are added up first, then Quadro_E0 and Quadro_E1
 * build the text row by row. Pro holds the amounts and Pru what earlier rows received, so the
 * order of calls matters.
 */
#include "returns/dma/scrivi_record.h"

#include "platform/ambiente/ambiente.h"
#include "platform/forms/host.h"
#include "returns/dma/log_dma.h"
#include "returns/dma/quadri_e1.h"
#include "returns/dma/ripartizione.h"
#include "returns/letture_invii.h"

#include <cmath>

namespace returns::dma {

namespace {

// Keeps the quadro and its causale while a quadro V1 is built, and gives them back.
class Quadro_V1 {
 public:
  // The old values are saved before the body overwrites them. The object must live until the
  // record is written, since Scrivi passes q.Tq to the log; the destructor restores both on early
  // returns too.
  Quadro_V1(Stato_Quadri& q, int TpV) : q_(q), Tq_(q.Tq), TpV_(q.TpV) {
    q.Tq = QStringLiteral("V1");
    q.TpV = TpV;
  }
  ~Quadro_V1() {
    q_.Tq = Tq_;
    q_.TpV = TpV_;
  }
  Quadro_V1(const Quadro_V1&) = delete;
  Quadro_V1& operator=(const Quadro_V1&) = delete;

 private:
  Stato_Quadri& q_;
  QString Tq_;
  int TpV_;
};

// The quadro E1 modules a record text already holds: 1, 2 ... as long as the module's field 001 is
// there, the way every reader of the log walks them.
int Moduli_E1_Nel_Record(const QString& Rdma) {
  // The first text looked for is "E1001001". The count ends at the first gap: modules 1, 2 and 4
  // give 2.
  int n = 0;
  while (Rdma.contains(QStringLiteral("E1") + QStringLiteral("%1").arg(n + 1, 3, 10, QLatin1Char('0')) +
                       QStringLiteral("001")))
    ++n;
  return n;
}

// Entries 0 and 1, which hold days, keep their sign, and so do those from 32 on, among them the 41
// to 46 passed to Int_Qua.
void Cambia_Segno(Importi_Riga& Pro) {
  for (int i = 2; i <= 31; ++i) Pro[i] = -Pro[i];
}

int Giorni_Periodo(const QString& Riga_Ser) {
  return Riga_Ser.mid(20, 2).trimmed().toInt();
}

// Without a Scrivi_Log function this counts as a failed write.
bool Scrivi(const Unita_Record_DMA& u, const Stato_Quadri& q, const Riga_Scansione& r,
            const QString& record) {
  return u.Scrivi_Log && u.Scrivi_Log(r.riga.Struttura, r.riga.Dipendente, record, q.Tq, r.riga.Mese);
}

QString Dieci(const QString& t) {
  return t.rightJustified(10, QLatin1Char(' '));
}

// The periods of pension service (period 0) and of the earlier month.
bool Periodi_Pensione(const Scelte_Record_DMA& scelte, const Unita_Record_DMA& u, Stato_Quadri& q,
                      Riga_Scansione& r, Stato_Riga_DMA& s, int& PrRiga) {
  Importi_Riga& Pro = r.Pro;
  QString Rdma;
  int gg = 0;
  double Ore = 0;
  int Ndet = 0;
  // Rounded, so that a last row that lost trailing blanks still counts: 70 characters give 1.79,
  // hence 2 rows.
  const int n = static_cast<int>(std::lround(s.Serv[0].size() / 39.0));
  QStringList righe;
  for (int i = 0; i < n; ++i) {
    righe << s.Serv[0].mid(i * 39, 39);
    Pro[0] += Giorni_Periodo(righe.last());
  }
  // Needs the days of the month's periods in Pro[0], hence the separate loop before it. Ndet and
  // Ore run on through the rows and must be final before the first quadro, which receives them for
  // the split.
  for (QString& riga : righe) u.Calcola_Tot_Ore(riga, Ndet, gg, Ore, Pro[0]);
  if (!s.Mese_Pr.isEmpty()) {
    Pro[0] += Giorni_Periodo(s.Mese_Pr);
    u.Calcola_Tot_Ore(s.Mese_Pr, Ndet, gg, Ore, Pro[0]);
  }
  // Periods of 12 and 8 days and an earlier month of 10 make 30 in both entries.
  Pro[1] = Pro[0];
  for (int i = 0; i < n; ++i) {
    u.Quadro_E0(q, i + 1, Ndet, righe[i], s.Serv_Ret[0], Pro, s.Pru, Ore, Rdma);
    u.Quadro_E1(q, i + 1, Ndet, righe[i], Pro, s.Pru, Ore, Rdma);
  }
  if (!Scrivi(u, q, r, Rdma)) return false;
  (void)scelte;

  if (!s.Mese_Pr.isEmpty()) {
    // What the month's periods have not taken belongs to the earlier month.
    for (int i = 2; i <= 31; ++i) {
      // With 100 to split and 70 given out, 30 stay for the earlier month. Pru returns to 0
      // because the next quadro is row 1 of 1, and a last row takes Pro less Pru.
      Pro[i] -= s.Pru[i];
      s.Pru[i] = 0;
    }
    ++PrRiga;
    Rdma.clear();
    {
      Quadro_V1 v1(q, 2);
      u.Quadro_E0(q, 1, 1, s.Mese_Pr, s.Serv_Ret[0], Pro, s.Pru, Ore, Rdma);
      u.Quadro_E1(q, 1, 1, s.Mese_Pr, Pro, s.Pru, Ore, Rdma);
      if (!Scrivi(u, q, r, Rdma)) return false;
    }
    s.Mese_Pr.clear();
  }
  return true;
}

}  // namespace

// The function refers to the log itself, which must outlive it.
Scrivi_Log_Fn Scrivi_Su_Log(Log_DMA& log) {
  return [&log](const QString& struttura, const QString& dipendente, const QString& record, const QString& Tq,
                const QString& mese) {
    QString id = dipendente;
    QString testo = record;
    return log.Scrive_Record_Temporaneo_DMA(struttura, id, testo, Tq, mese);
  };
}

// The functions refer to ambiente, which must outlive the result, but Retribuzione_Teorica keeps a
// copy of stato taken now.
Unita_Record_DMA Unita_Voved(platform::Ambiente& ambiente, const returns::monthly::Stato_Letture& stato,
                             Calcola_Tot_Ore_Fn calcola, Scrivi_Log_Fn scriviLog,
                             returns::monthly::Mostra_Cococo cococo) {
  Unita_Record_DMA u;
  u.Quadro_E0 = [&ambiente](Stato_Quadri& q, int Nr, int Ndet, const QString& Riga_Ser, double Retr,
                            Importi_Riga& Pro, Importi_Riga& Pru, double Tot_Ore, QString& Rdma) {
    Prepara_Record_C_Quadro_E0_Sez_I_DMA(ambiente, q, Nr, Ndet, Riga_Ser, Retr, Pro, Pru, Tot_Ore, Rdma);
  };
  u.Quadro_E1 = [&ambiente](Stato_Quadri& q, int Nr, int Ndet, const QString& Riga_Ser, Importi_Riga& Pro,
                            Importi_Riga& Pru, double Tot_Ore, QString& Rdma) {
    Prepara_Record_C_Quadro_E1_DMA(ambiente, q, Nr, Ndet, Riga_Ser, Pro, Pru, Tot_Ore, Rdma);
  };
  u.Moduli_E1 = [&ambiente](int, const QString& Periodi, Stato_Quadri& q, Importi_Riga& Pro,
                            Importi_Riga& Pru, int& Moduli, QString& Rdma) {
    Moduli_E1_Da_Periodi(ambiente, q, Periodi, Pro, Pru, Moduli, Rdma);
  };
  u.Calcola_Tot_Ore = std::move(calcola);
  u.Scrivi_Log = std::move(scriviLog);
  u.Cococo = std::move(cococo);
  u.Int_Qua = [&ambiente](Scambio_Int_Qua& scambio) { Apri_Int_Qua(ambiente, scambio); };
  u.Retribuzione_Teorica = [&ambiente, stato](const Riga_Scansione& r) {
    double imp = 0;
    returns::monthly::Leggi_IIS_Teorica(ambiente, stato, r.riga.Qualifica, imp);
    returns::monthly::Leggi_Sti_Teorico(ambiente, stato, r.riga.Mese, r.riga.Qualifica, imp);
    return imp;
  };
  u.Descrizione_Struttura = [&ambiente](const QString& struttura) {
    QString d;
    returns::Leggi_Id_Strutt_Retr(ambiente, struttura, d);
    return d;
  };
  return u;
}

bool Quadro_V1_Da_Note(const Scelte_Record_DMA& scelte, const Unita_Record_DMA& u, Stato_Quadri& q,
                       Riga_Scansione& r, Stato_Riga_DMA& s, int& PrRiga) {
  Importi_Riga& Pro = r.Pro;
  QString Rdma;
  returns::monthly::Scambio_Cococo scambio;
  scambio.Titolo = r.riga.Dipendente + QLatin1Char('-') + r.Etichetta + QStringLiteral(" - QUADRO V1|") +
                   r.riga.Struttura + QLatin1Char('-') +
                   (u.Descrizione_Struttura ? u.Descrizione_Struttura(r.riga.Struttura) : QString());
  // Fixed columns: month and year in the first seven characters, two ten-character dates from
  // offsets 7 and 17, the days from 27. The dates start as empty masks.
  scambio.Periodo = scelte.Mese_Ril + QLatin1Char('/') + scelte.Anno_Ril + QStringLiteral("  /  /    ") +
                    QStringLiteral("  /  /    ");
  // For a Riepilogo nothing is asked: the masks go on unfilled and the days come out as 0.
  if (!scelte.Riepilogo && u.Cococo) u.Cococo(4, scambio);
  const QString& P7 = scambio.Periodo;
  // A service row of 39 characters: 10 + 10 for the dates, 2 blanks for the days, 5 + 5 zeros for
  // the hours, 4 for the category, then flag N and kind 04. Padding and cutting keep each part in
  // its columns.
  const QString V1 = P7.mid(7, 10).leftJustified(10, QLatin1Char(' '), true) +
                     P7.mid(17, 10).leftJustified(10, QLatin1Char(' '), true) + QStringLiteral("  ") +
                     QStringLiteral("00000") + QStringLiteral("00000") +
                     r.riga.Categoria.leftJustified(4, QLatin1Char(' '), true) + QStringLiteral("N04");
  for (int i = 0; i <= 31; ++i) {
    Pro[i] = s.P_n[i];
    s.Pru[i] = 0;
  }
  Pro[0] = P7.mid(27, 3).trimmed().toInt();
  Pro[1] = Pro[0];
  ++PrRiga;
  if (scelte.Cambia_Segno) Cambia_Segno(Pro);
  Quadro_V1 v1(q, 1);
  // Row 1 of 1 with Pru at 0 takes the amounts whole, so the total hours can be 0.
  u.Quadro_E0(q, 1, 1, V1, s.Serv_Ret[0], Pro, s.Pru, 0, Rdma);
  u.Quadro_E1(q, 1, 1, V1, Pro, s.Pru, 0, Rdma);
  return Scrivi(u, q, r, Rdma);
}

bool Scrivi_Record_DMA(platform::Host& host, const Scelte_Record_DMA& scelte, const Unita_Record_DMA& u,
                       Stato_Quadri& q, Riga_Scansione& r, Stato_Riga_DMA& s, int& PrRiga) {
  Importi_Riga& Pro = r.Pro;
  if (scelte.Cambia_Segno) Cambia_Segno(Pro);
  if (u.Retribuzione_Teorica) Pro[30] = u.Retribuzione_Teorica(r);

  if (s.Det_sn == 0) {
    // The value just set by Retribuzione_Teorica came after the change of sign, so it is turned
    // here.
    if (scelte.Cambia_Segno) Pro[30] = -Pro[30];
    QString Rdma;
    int gg = 0;
    double Ore = 0;
    int Ndet = 0;
    // Rows are read from 1 to the first empty one, at most 20. This pass only adds up; the next
    // needs the final Ndet and Ore.
    for (int i = 1; i <= 20 && !s.Serv[i].isEmpty(); ++i) u.Calcola_Tot_Ore(s.Serv[i], Ndet, gg, Ore, Pro[0]);
    int righe = 0;
    for (int i = 1; i <= 20 && !s.Serv[i].isEmpty(); ++i) {
      u.Quadro_E0(q, i, Ndet, s.Serv[i], s.Serv_Ret[i], Pro, s.Pru, Ore, Rdma);
      u.Quadro_E1(q, i, Ndet, s.Serv[i], Pro, s.Pru, Ore, Rdma);
      righe = i;
    }
    (void)righe;
    if (Pro[41] + Pro[42] + Pro[43] != 0) {
      const QString testo =
          QStringLiteral(
              "Il Dipendente in esame ha delle ritenute per la previdenza complementare su <Altre Voci>.") +
          QChar(u'\n') + QChar(u'\r') +
          QStringLiteral("Vuoi generare, per queste ritenute, uno o più QUADRI E1 ?");
      if (host.messageBox(testo, platform::mb::YesNo | platform::mb::Question,
                          QStringLiteral("Retribuzione relativa a ") + r.Etichetta) == platform::mb::Yes) {
        Scambio_Int_Qua scambio;
        scambio.Dipendente = r.riga.Dipendente + QLatin1Char('-') + r.Etichetta;
        // Five right-aligned columns of ten characters: "33,33" follows five blanks. Entries 44
        // and 45 go in as one sum.
        scambio.Testo = Dieci(Importo_Due_Decimali(Pro[41])) + Dieci(Importo_Due_Decimali(Pro[42])) +
                        Dieci(Importo_Due_Decimali(Pro[43])) + Dieci(Numero_Semplice(Pro[44] + Pro[45])) +
                        Dieci(Numero_Semplice(Pro[46]));
        if (u.Int_Qua) u.Int_Qua(scambio);
        // The typed modules follow the row's own modules. A row whose pay holds no withholding
        // of the fund has none, and its typed modules start at 1: numbered after its periods they
        // would leave module 1 missing, and the E1 sheet, its totals and the UniEmens list, which
        // walk the modules from 1, would pass them over.
        int moduli = Moduli_E1_Nel_Record(Rdma);
        if (!scambio.Testo.isEmpty() && u.Moduli_E1)
          u.Moduli_E1(moduli, scambio.Testo, q, Pro, s.Pru, moduli, Rdma);
      }
    }
    // No service row and no typed module leave nothing to write, which is no failure.
    if (!Rdma.isEmpty() && !Scrivi(u, q, r, Rdma)) return false;
  } else if (!s.Serv[0].isEmpty() || !s.Mese_Pr.isEmpty()) {
    // Periodi_Pensione adds up the days itself, so the row's own must not stay in.
    Pro[0] = 0;
    Pro[1] = 0;
    if (!Periodi_Pensione(scelte, u, q, r, s, PrRiga)) return false;
  } else {
    bool importi = false;
    // The range includes Pro[30], so a theoretical pay alone is enough to make a record.
    for (int i = 1; i <= 30; ++i) importi = importi || Pro[i] != 0;
    if (importi) {
      QString Rdma;
      u.Quadro_E0(q, 1, 1, s.Serv[0], s.Serv_Ret[0], Pro, s.Pru, 0, Rdma);
      u.Quadro_E1(q, 1, 1, s.Serv[0], Pro, s.Pru, 0, Rdma);
      if (!Scrivi(u, q, r, Rdma)) return false;
    }
  }

  // Comes last because it overwrites Pro and Pru with the notes' amounts.
  if (s.Ril_Da_Note == 1) return Quadro_V1_Da_Note(scelte, u, q, r, s, PrRiga);
  return true;
}

}  // namespace returns::dma
