// The records of a payroll row in a DMA run: which periods go to the quadro builders, in which
// order and as which quadro, what reaches the month's log, and the pension-fund and pay-notes dialogs.

#include "returns/dma/scrivi_record.h"
#include "support/scripted_host.h"

#include <gtest/gtest.h>

namespace {

using returns::dma::Importi_Riga;
using returns::dma::Stato_Quadri;
using returns::dma::Stato_Riga_DMA;

// One call of a quadro builder, as the fake builders note it.
struct Chiamata {
  QString quadro;  // "E0" or "E1"
  int Nr;
  int Ndet;
  QString Riga_Ser;
  QString Tq;
  int TpV;
  double Pro2;
};

// A 39-character period: dates, days, hours and the rest as the readers write them.
QString Periodo(const char* inizio, const char* fine, int giorni) {
  return QString::fromLatin1(inizio) + QString::fromLatin1(fine) +
         QStringLiteral("%1").arg(giorni, 2, 10, QLatin1Char('0')) + QStringLiteral("00036000360001N04");
}

struct Banco {
  std::vector<Chiamata> chiamate;
  QStringList log;            // the records stored, "structure|employee|record"
  QStringList quadriLog;      // and their quadro and month, "Tq/month"
  int scrittureFallite = -1;  // the index of the store that fails, -1 none
  std::vector<returns::monthly::Scambio_Cococo> cococo;
  QString Periodo_Cococo;   // what the person types in the dialog
  QString Int_Qua_Testo;    // what the pension-fund dialog receives
  QString Int_Qua_Periodi;  // and what it gives back
  int moduliDa = -1;

  returns::dma::Unita_Record_DMA unita() {
    returns::dma::Unita_Record_DMA u;
    // E0 gives each row its share of Pro(2) by days and writes a token per call.
    u.Quadro_E0 = [this](Stato_Quadri& q, int Nr, int Ndet, const QString& Riga_Ser, double,
                         Importi_Riga& Pro, Importi_Riga& Pru, double, QString& Rdma) {
      chiamate.push_back({QStringLiteral("E0"), Nr, Ndet, Riga_Ser, q.Tq, q.TpV, Pro[2]});
      const double quota = Nr == Ndet ? Pro[2] - Pru[2] : Pro[2] / Ndet;
      Pru[2] += quota;
      Rdma += q.Tq + QString::number(Nr);
    };
    // E1 writes its module's field 001 when the row has withholdings of the pension fund.
    u.Quadro_E1 = [this](Stato_Quadri& q, int Nr, int Ndet, const QString& Riga_Ser, Importi_Riga& Pro,
                         Importi_Riga&, double, QString& Rdma) {
      chiamate.push_back({QStringLiteral("E1"), Nr, Ndet, Riga_Ser, q.Tq, q.TpV, Pro[2]});
      double fondo = 0;
      for (std::size_t k = 32; k <= 40; ++k) fondo += Pro[k];
      if (fondo != 0)
        Rdma += QStringLiteral("E1") + QStringLiteral("%1").arg(Nr, 3, 10, QLatin1Char('0')) +
                QStringLiteral("001");
    };
    u.Moduli_E1 = [this](int Nr, const QString& Periodi, Stato_Quadri&, Importi_Riga&, Importi_Riga&,
                         int& Moduli, QString& Rdma) {
      moduliDa = Nr;
      Int_Qua_Periodi = Periodi;
      Moduli += static_cast<int>(Periodi.size() / 100);
      Rdma += QStringLiteral("|E1x") + QString::number(Periodi.size() / 100);
    };
    // Days up to the ceiling; a period left without days is emptied.
    u.Calcola_Tot_Ore = [](QString& Riga_Ser, int& Det, int& gg, double& Ore, double Giorni_Pagati) {
      int d = Riga_Ser.mid(20, 2).toInt();
      d = std::min(d, static_cast<int>(Giorni_Pagati) - gg);
      if (d <= 0) {
        Riga_Ser.clear();
        return;
      }
      Riga_Ser.replace(20, 2, QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')));
      ++Det;
      gg += d;
      Ore += d * 36;
    };
    u.Scrivi_Log = [this](const QString& s, const QString& d, const QString& r, const QString& Tq,
                          const QString& m) {
      if (log.size() == scrittureFallite) return false;
      log << s + QLatin1Char('|') + d + QLatin1Char('|') + r;
      quadriLog << Tq + QLatin1Char('/') + m;
      return true;
    };
    u.Cococo = [this](int modo, returns::monthly::Scambio_Cococo& sc) {
      EXPECT_EQ(modo, 4);
      cococo.push_back(sc);
      if (!Periodo_Cococo.isEmpty()) sc.Periodo = Periodo_Cococo;
    };
    u.Int_Qua = [this](returns::dma::Scambio_Int_Qua& sc) {
      Int_Qua_Testo = sc.Dipendente + QLatin1Char('#') + sc.Testo;
      sc.Testo = QString(100, QLatin1Char('1')) + QString(100, QLatin1Char('2'));
    };
    u.Retribuzione_Teorica = [](const returns::dma::Riga_Scansione&) { return 2500.0; };
    u.Descrizione_Struttura = [](const QString& s) { return QStringLiteral("STIPENDIO ") + s; };
    return u;
  }
};

returns::dma::Riga_Scansione Riga() {
  returns::dma::Riga_Scansione r;
  r.riga.Dipendente = QStringLiteral("001234");
  r.riga.Anno = QStringLiteral("2011");
  r.riga.Mese = QStringLiteral("03");
  r.riga.Struttura = QStringLiteral("0045");
  r.riga.Categoria = QStringLiteral("D");
  r.Etichetta = QStringLiteral("ROSSI MARIO");
  return r;
}

returns::dma::Scelte_Record_DMA Mese() {
  returns::dma::Scelte_Record_DMA s;
  s.Anno_Ril = QStringLiteral("2011");
  s.Mese_Ril = QStringLiteral("03");
  return s;
}

TEST(ScriviRecordDma, TrePeriodiDelTfrSuTrentaGiorni) {
  support::ScriptedHost host;
  Banco b;
  auto r = Riga();
  r.Pro[0] = 30;
  r.Pro[2] = 3000;
  Stato_Riga_DMA s;
  s.Det_sn = 0;
  s.Serv[1] = Periodo("01/03/2011", "10/03/2011", 10);
  s.Serv[2] = Periodo("11/03/2011", "20/03/2011", 10);
  s.Serv[3] = Periodo("16/03/2011", "30/03/2011", 15);
  Stato_Quadri q;
  int PrRiga = 0;
  ASSERT_TRUE(returns::dma::Scrivi_Record_DMA(host, Mese(), b.unita(), q, r, s, PrRiga));
  ASSERT_EQ(b.chiamate.size(), 6u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(b.chiamate[2 * i].quadro, QStringLiteral("E0"));
    EXPECT_EQ(b.chiamate[2 * i + 1].quadro, QStringLiteral("E1"));
    EXPECT_EQ(b.chiamate[2 * i].Nr, i + 1);
    EXPECT_EQ(b.chiamate[2 * i].Ndet, 3);
  }
  // The third period is shortened to the days left before it reaches the builders.
  EXPECT_EQ(b.chiamate[4].Riga_Ser.mid(20, 2), QStringLiteral("10"));
  EXPECT_EQ(b.log, QStringList{QStringLiteral("0045|001234|E01E02E03")});
  EXPECT_DOUBLE_EQ(r.Pro[30], 2500);  // the theoretical pay
  EXPECT_EQ(PrRiga, 0);
  EXPECT_TRUE(host.messages().empty());
}

TEST(ScriviRecordDma, PeriodoDelMesePrimaDaEZeroPoiV1Causale2) {
  support::ScriptedHost host;
  Banco b;
  auto r = Riga();
  r.Pro[2] = 3000;
  Stato_Riga_DMA s;
  s.Det_sn = 1;
  s.Serv[0] = Periodo("01/03/2011", "20/03/2011", 20);
  s.Mese_Pr = Periodo("21/02/2011", "28/02/2011", 8);
  Stato_Quadri q;
  int PrRiga = 4;
  ASSERT_TRUE(returns::dma::Scrivi_Record_DMA(host, Mese(), b.unita(), q, r, s, PrRiga));
  ASSERT_EQ(b.chiamate.size(), 4u);
  EXPECT_EQ(b.chiamate[0].Tq, QStringLiteral("E0"));
  EXPECT_EQ(b.chiamate[0].Ndet, 2);  // the earlier month's period counts among the rows
  EXPECT_EQ(b.chiamate[2].Tq, QStringLiteral("V1"));
  EXPECT_EQ(b.chiamate[2].TpV, 2);
  EXPECT_EQ(b.chiamate[2].Riga_Ser.left(20), QStringLiteral("21/02/201128/02/2011"));
  // The V1 gets what the month's period left: half of 3000.
  EXPECT_DOUBLE_EQ(b.chiamate[2].Pro2, 1500);
  EXPECT_EQ(b.log, (QStringList{QStringLiteral("0045|001234|E01"), QStringLiteral("0045|001234|V11")}));
  EXPECT_EQ(b.quadriLog, (QStringList{QStringLiteral("E0/03"), QStringLiteral("V1/03")}));
  EXPECT_EQ(q.Tq, QStringLiteral("E0"));
  EXPECT_EQ(q.TpV, 0);
  EXPECT_TRUE(s.Mese_Pr.isEmpty());
  EXPECT_EQ(PrRiga, 5);
  EXPECT_DOUBLE_EQ(r.Pro[0], 28);
}

TEST(ScriviRecordDma, RigaSenzaPeriodiNeImportiNonScriveNulla) {
  support::ScriptedHost host;
  Banco b;
  auto r = Riga();
  Stato_Riga_DMA s;
  s.Det_sn = 1;
  Stato_Quadri q;
  int PrRiga = 0;
  auto u = b.unita();
  u.Retribuzione_Teorica = [](const returns::dma::Riga_Scansione&) { return 0.0; };
  ASSERT_TRUE(returns::dma::Scrivi_Record_DMA(host, Mese(), u, q, r, s, PrRiga));
  EXPECT_TRUE(b.chiamate.empty());
  EXPECT_TRUE(b.log.isEmpty());
}

TEST(ScriviRecordDma, RigaSenzaPeriodiConImportiScriveUnRecord) {
  support::ScriptedHost host;
  Banco b;
  auto r = Riga();
  r.Pro[4] = 10;
  Stato_Riga_DMA s;
  s.Det_sn = 1;
  Stato_Quadri q;
  int PrRiga = 0;
  ASSERT_TRUE(returns::dma::Scrivi_Record_DMA(host, Mese(), b.unita(), q, r, s, PrRiga));
  ASSERT_EQ(b.chiamate.size(), 2u);
  EXPECT_EQ(b.chiamate[0].Nr, 1);
  EXPECT_EQ(b.chiamate[0].Ndet, 1);
  EXPECT_EQ(b.log.size(), 1);
}

// A past-period run: every record is a quadro V1 with the causale chosen, also after the quadro V1
// of the pay notes, which takes causale 1.
TEST(ScriviRecordDma, PeriodoPregressoTieneLaCausaleAncheDopoIlV1DelleNote) {
  support::ScriptedHost host;
  Banco b;
  b.Periodo_Cococo = QStringLiteral("03/2011") + QStringLiteral("01/01/2011") + QStringLiteral("31/01/2011") +
                     QStringLiteral(" 31");
  Stato_Quadri q;
  q.Tq = QStringLiteral("V1");
  q.TpV = 6;
  int PrRiga = 0;
  for (int riga = 0; riga < 2; ++riga) {
    auto r = Riga();
    r.Pro[2] = 1000;
    r.Pro[8] = 50;
    Stato_Riga_DMA s;
    s.Det_sn = 1;
    s.Serv[0] = Periodo("01/03/2011", "31/03/2011", 31);
    s.Ril_Da_Note = riga == 0 ? 1 : 0;
    s.P_n[2] = 400;
    ASSERT_TRUE(returns::dma::Scrivi_Record_DMA(host, Mese(), b.unita(), q, r, s, PrRiga));
  }
  ASSERT_EQ(b.chiamate.size(), 6u);
  const int attese[] = {6, 6, 1, 1, 6, 6};
  for (std::size_t i = 0; i < b.chiamate.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(b.chiamate[i].Tq, QStringLiteral("V1"));
    EXPECT_EQ(b.chiamate[i].TpV, attese[i]);
  }
  // The quadro V1 of the notes: the notes' amounts, the period typed in the dialog, the category.
  EXPECT_DOUBLE_EQ(b.chiamate[2].Pro2, 400);
  EXPECT_EQ(b.chiamate[2].Riga_Ser, QStringLiteral("01/01/201131/01/2011  0000000000D   N04"));
  ASSERT_EQ(b.cococo.size(), 1u);
  EXPECT_EQ(b.cococo[0].Titolo, QStringLiteral("001234-ROSSI MARIO - QUADRO V1|0045-STIPENDIO 0045"));
  EXPECT_EQ(b.cococo[0].Periodo, QStringLiteral("03/2011  /  /      /  /    "));
  EXPECT_EQ(q.Tq, QStringLiteral("V1"));
  EXPECT_EQ(q.TpV, 6);
  EXPECT_EQ(PrRiga, 1);
  EXPECT_EQ(b.log.size(), 3);
}

TEST(ScriviRecordDma, NoteDellIntero_AnnoSenzaDialogo) {
  support::ScriptedHost host;
  Banco b;
  auto scelte = Mese();
  scelte.Riepilogo = true;
  auto r = Riga();
  Stato_Riga_DMA s;
  s.P_n[2] = 700;
  Stato_Quadri q;
  int PrRiga = 0;
  ASSERT_TRUE(returns::dma::Quadro_V1_Da_Note(scelte, b.unita(), q, r, s, PrRiga));
  EXPECT_TRUE(b.cococo.empty());
  ASSERT_EQ(b.chiamate.size(), 2u);
  EXPECT_EQ(b.chiamate[0].Riga_Ser, QStringLiteral("  /  /      /  /      0000000000D   N04"));
  EXPECT_EQ(b.chiamate[0].TpV, 1);
  EXPECT_DOUBLE_EQ(b.chiamate[0].Pro2, 700);
}

TEST(ScriviRecordDma, StornoCambiaIlSegnoDelleRetribuzioni) {
  support::ScriptedHost host;
  Banco b;
  auto scelte = Mese();
  scelte.Cambia_Segno = true;
  auto r = Riga();
  r.Pro[0] = 30;
  r.Pro[2] = 1000;
  r.Pro[31] = -5;
  r.Pro[32] = 7;
  Stato_Riga_DMA s;
  s.Det_sn = 0;
  s.Serv[1] = Periodo("01/03/2011", "30/03/2011", 30);
  Stato_Quadri q;
  int PrRiga = 0;
  ASSERT_TRUE(returns::dma::Scrivi_Record_DMA(host, scelte, b.unita(), q, r, s, PrRiga));
  EXPECT_DOUBLE_EQ(b.chiamate[0].Pro2, -1000);
  EXPECT_DOUBLE_EQ(r.Pro[31], 5);
  EXPECT_DOUBLE_EQ(r.Pro[32], 7);
  // With detail periods the theoretical pay read after the sign change is turned too.
  EXPECT_DOUBLE_EQ(r.Pro[30], -2500);
}

TEST(ScriviRecordDma, PrevidenzaComplementareSuAltreVoci) {
  struct Caso {
    const char* nome;
    int risposta;
    double fondo;  // the fund's withholding on the row's pay
    int moduliDa;  // the modules already in the record, -1 when the dialog gives none
    const char* record;
  };
  const Caso casi[] = {
      // Numbered after the row's own modules, one per period.
      {"Sì, con i moduli della riga", platform::mb::Yes, 40, 2, "E01E1001001E02E1002001|E1x2"},
      // No module of the row: the typed ones are modules 1 and 2.
      {"Sì, senza moduli della riga", platform::mb::Yes, 0, 0, "E01E02|E1x2"},
      {"No", platform::mb::No, 0, -1, "E01E02"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    support::ScriptedHost host;
    host.answerMessage(c.risposta, QStringLiteral("previdenza complementare"));
    Banco b;
    auto r = Riga();
    r.Pro[0] = 30;
    r.Pro[2] = 1000;
    r.Pro[32] = c.fondo;
    r.Pro[41] = 12.5;
    r.Pro[42] = 3;
    r.Pro[43] = 20.1;
    r.Pro[44] = 1;
    r.Pro[45] = 0.5;
    r.Pro[46] = 1.5;
    Stato_Riga_DMA s;
    s.Det_sn = 0;
    s.Serv[1] = Periodo("01/03/2011", "15/03/2011", 15);
    s.Serv[2] = Periodo("16/03/2011", "30/03/2011", 15);
    Stato_Quadri q;
    int PrRiga = 0;
    ASSERT_TRUE(returns::dma::Scrivi_Record_DMA(host, Mese(), b.unita(), q, r, s, PrRiga));
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].title, QStringLiteral("Retribuzione relativa a ROSSI MARIO"));
    EXPECT_EQ(
        host.messages()[0].text,
        QStringLiteral("Il Dipendente in esame ha delle ritenute per la previdenza complementare su <Altre "
                       "Voci>.\n\rVuoi generare, per queste ritenute, uno o più QUADRI E1 ?"));
    if (c.moduliDa >= 0) {
      EXPECT_EQ(b.Int_Qua_Testo,
                QStringLiteral("001234-ROSSI MARIO#     12,50      3,00     20,10       1,5       1,5"));
    } else {
      EXPECT_TRUE(b.Int_Qua_Testo.isEmpty());
    }
    EXPECT_EQ(b.moduliDa, c.moduliDa);
    EXPECT_EQ(b.log, QStringList{QStringLiteral("0045|001234|") + QString::fromUtf8(c.record)});
  }
}

TEST(ScriviRecordDma, UnaScritturaDelLogFallitaFermaLaRiga) {
  support::ScriptedHost host;
  Banco b;
  b.scrittureFallite = 0;
  auto r = Riga();
  r.Pro[2] = 3000;
  Stato_Riga_DMA s;
  s.Det_sn = 1;
  s.Serv[0] = Periodo("01/03/2011", "20/03/2011", 20);
  s.Mese_Pr = Periodo("21/02/2011", "28/02/2011", 8);
  s.Ril_Da_Note = 1;
  Stato_Quadri q;
  int PrRiga = 0;
  EXPECT_FALSE(returns::dma::Scrivi_Record_DMA(host, Mese(), b.unita(), q, r, s, PrRiga));
  // Neither the earlier month's quadro nor the notes' one is built after it.
  EXPECT_EQ(b.chiamate.size(), 2u);
  EXPECT_TRUE(b.cococo.empty());
  EXPECT_TRUE(b.log.isEmpty());
}

// Pay notes answered Yes on a row with detail periods: the month's records with the reduced
// amounts first, then one quadro V1 with causale 1 from the notes and the period typed in the dialog.
TEST(ScriviRecordDma, NoteConPeriodiDelTfrPrimaIlMesePoiIlV1) {
  support::ScriptedHost host;
  Banco b;
  b.Periodo_Cococo = QStringLiteral("03/2011") + QStringLiteral("01/12/2010") + QStringLiteral("31/12/2010") +
                     QStringLiteral(" 30");
  auto r = Riga();
  r.Pro[0] = 30;
  r.Pro[2] = 600;
  Stato_Riga_DMA s;
  s.Det_sn = 0;
  s.Serv[1] = Periodo("01/03/2011", "30/03/2011", 30);
  s.Ril_Da_Note = 1;
  s.P_n[2] = 400;
  Stato_Quadri q;
  int PrRiga = 0;
  ASSERT_TRUE(returns::dma::Scrivi_Record_DMA(host, Mese(), b.unita(), q, r, s, PrRiga));
  ASSERT_EQ(b.chiamate.size(), 4u);
  EXPECT_EQ(b.chiamate[0].Tq, QStringLiteral("E0"));
  EXPECT_DOUBLE_EQ(b.chiamate[0].Pro2, 600);
  EXPECT_EQ(b.chiamate[2].Tq, QStringLiteral("V1"));
  EXPECT_EQ(b.chiamate[2].TpV, 1);
  EXPECT_DOUBLE_EQ(b.chiamate[2].Pro2, 400);
  EXPECT_EQ(b.chiamate[2].Riga_Ser.left(20), QStringLiteral("01/12/201031/12/2010"));
  EXPECT_DOUBLE_EQ(r.Pro[0], 30);
  EXPECT_EQ(b.log, (QStringList{QStringLiteral("0045|001234|E01"), QStringLiteral("0045|001234|V11")}));
  EXPECT_EQ(b.quadriLog, (QStringList{QStringLiteral("E0/03"), QStringLiteral("V1/03")}));
  EXPECT_EQ(q.Tq, QStringLiteral("E0"));
  EXPECT_EQ(q.TpV, 0);
  EXPECT_EQ(PrRiga, 1);
}

}  // namespace
