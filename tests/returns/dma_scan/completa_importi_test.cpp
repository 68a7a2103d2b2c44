// The amounts of a payroll row in a DMA run: the pay-notes question, the quadro V1 structures, the
// contribution and maternity warnings, and the rows dropped for want of contributions.

#include "returns/dma/completa_importi.h"
#include "support/scripted_host.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using returns::dma::Esito_Importi_DMA;
using returns::dma::Importi_Riga;
using returns::dma::Stato_Riga_DMA;

using Importi = std::map<int, double>;

// A row whose readers give fixed amounts: the pay items and notes, the detail-period flag, and the
// paid days of its service periods.
struct Riga_Prova {
  // Keys are slot numbers of the row's Pro array. The readers add each amount to its slot, so a
  // slot that is not listed keeps what the row already had.
  Importi pro;
  Importi note;
  // Handed back by Dettagli_Tfr and expected in s.Det_sn: 0 means the row has detail periods, and
  // one is then put in Serv[1]; 1 means it has none.
  int senzaDettagli = 1;
  double giorni = 30;
  QString struttura = QStringLiteral("0045");
  QString Periodo_0;
  QString Mese_Pr;
  // Counts the reads of the paid days, so that a test can show the service periods were not read.
  int chiamateGiorni = 0;

  // The readers hold this, so the Riga_Prova must outlive them; fields changed after this call are
  // still seen when a reader runs.
  returns::dma::Letture_Importi_DMA letture() {
    returns::dma::Letture_Importi_DMA l;
    l.Voci_E_Note = [this](returns::dma::Riga_Scansione& r, Importi_Riga& P_n) {
      for (const auto& [i, v] : pro) r.Pro[i] += v;
      for (const auto& [i, v] : note) P_n[i] += v;
    };
    l.Dettagli_Tfr = [this](returns::dma::Riga_Scansione&, Stato_Riga_DMA& s) {
      if (senzaDettagli == 0) s.Serv[1] = QStringLiteral("01/03/2011") + QStringLiteral("31/03/2011");
      return senzaDettagli;
    };
    // The paid days overwrite slot 0, while the pay items above are added to their slots.
    l.Giorni_Pensione = [this](returns::dma::Riga_Scansione& r, Stato_Riga_DMA& s) {
      ++chiamateGiorni;
      r.Pro[0] = giorni;
      s.Serv[0] = Periodo_0;
      s.Mese_Pr = Mese_Pr;
    };
    // 0045 becomes STIPENDIO 0045, the description that the contribution warning is expected to
    // quote.
    l.Descrizione_Struttura = [](const QString& s) { return QStringLiteral("STIPENDIO ") + s; };
    return l;
  }

  // The id and name return in the expected texts, as ROSSI MARIO in the question's title and
  // 001234-ROSSI MARIO in a maternity warning, so they change together.
  returns::dma::Riga_Scansione riga() const {
    returns::dma::Riga_Scansione r;
    r.riga.Dipendente = QStringLiteral("001234");
    r.riga.Anno = QStringLiteral("2011");
    r.riga.Mese = QStringLiteral("03");
    r.riga.Struttura = struttura;
    r.Etichetta = QStringLiteral("ROSSI MARIO");
    return r;
  }
};

returns::dma::Scelte_Importi_DMA Mensile() {
  returns::dma::Scelte_Importi_DMA s;
  // Four-character codes run on without a separator: 01010102 holds 0101 and 0102, and a monthly
  // run must match both.
  s.Str_Su_V1 = QStringLiteral("01010102");
  // The whole-year run looks in these lists instead. The second has 0301 at offset 0, four blanks,
  // then 0302 at offset 8, so a code beyond a blank stretch is tried too.
  s.Strutture_Arretrati = {QStringLiteral("0201"), QStringLiteral("0301    0302")};
  s.Caption = QStringLiteral("Denunce Mensili");
  return s;
}

// Only Riepilogo differs from the monthly choices, so a different result in the tests comes from
// that flag alone.
returns::dma::Scelte_Importi_DMA Intero_Anno() {
  auto s = Mensile();
  s.Riepilogo = true;
  return s;
}

// A piece of the question's text, given with the scripted answer to tie it to this question.
const QString Domanda_Note = QStringLiteral("NOTE RETRIBUTIVE");

// Yes takes the notes off the row slot by slot, and a remainder that is negative or a single cent
// becomes zero: 50.01 - 50 = 0.01 gives 0, 10.03 - 10 = 0.03 stays, 5 - 5.5 = -0.5 gives 0, and
// 1500 - 500 leaves 1000.
TEST(CompletaImportiDma, NotePagateRispostaSiTogliePagatoDalleNote) {
  support::ScriptedHost host;
  Riga_Prova p;
  // Pension contributions on the month and on the notes; amounts equal to the notes, a cent over
  // them, three cents over, and less than them.
  p.pro = {{2, 1000}, {4, 50.01}, {5, 10.03}, {6, 5}, {7, 1500}, {8, 300}};
  p.note = {{2, 1000}, {4, 50}, {5, 10}, {6, 5.5}, {7, 500}, {8, 100}};
  host.answerMessage(platform::mb::Yes, Domanda_Note);
  auto r = p.riga();
  Stato_Riga_DMA s;
  EXPECT_EQ(returns::dma::Completa_Importi_DMA(host, Mensile(), p.letture(), r, s),
            Esito_Importi_DMA::Prosegue);
  EXPECT_EQ(s.Ril_Da_Note, 1);
  EXPECT_DOUBLE_EQ(r.Pro[2], 0);
  EXPECT_DOUBLE_EQ(r.Pro[4], 0);
  EXPECT_DOUBLE_EQ(r.Pro[5], 0.03);
  EXPECT_DOUBLE_EQ(r.Pro[6], 0);
  EXPECT_DOUBLE_EQ(r.Pro[7], 1000);
  EXPECT_DOUBLE_EQ(r.Pro[8], 200);
  // The paid days of the service periods stay: the notes carry none.
  EXPECT_DOUBLE_EQ(r.Pro[0], 30);
  // The readers write slot 0 only and pro has no key 1, so this 30 was put here by
  // Completa_Importi_DMA itself.
  EXPECT_DOUBLE_EQ(r.Pro[1], 30);
  // Only the row is reduced; the notes keep their full amounts for the quadro V1 built from them
  // later.
  EXPECT_DOUBLE_EQ(s.P_n[8], 100);
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_EQ(host.messages()[0].title, QStringLiteral("Retribuzione relativa a ROSSI MARIO"));
  EXPECT_EQ(host.messages()[0].text,
            QStringLiteral(
                "Il Dipendente in esame ha dei compensi corrisposti tramite le NOTE RETRIBUTIVE.\n\r"
                "Vuoi generare, per questi compensi, un QUADRO V1 relativo a retribuzioni e contributi\n\r"
                "dovuti per un periodo pregresso con causale 1 (Variazione di dati già comunicati con "
                "precedente denuncia) ?"));
  EXPECT_EQ(host.messages()[0].style, platform::mb::YesNo | platform::mb::Question);
}

// Two ways to the same result: the person answers No, or a whole-year run does not ask. In both
// the row keeps its full amounts, notes included, and Ril_Da_Note stays 0.
TEST(CompletaImportiDma, NotePagateRispostaNoOIntero_AnnoLascianoGliImporti) {
  struct Caso {
    const char* nome;
    bool intero;
    bool domanda;
  };
  for (const Caso& c : {Caso{"mese, No", false, true}, Caso{"intero anno", true, false}}) {
    SCOPED_TRACE(c.nome);
    support::ScriptedHost host;
    Riga_Prova p;
    p.pro = {{2, 1000}, {7, 1500}, {8, 300}};
    p.note = {{2, 400}, {7, 400}, {8, 80}};
    if (c.domanda) host.answerMessage(platform::mb::No, Domanda_Note);
    auto r = p.riga();
    Stato_Riga_DMA s;
    EXPECT_EQ(
        returns::dma::Completa_Importi_DMA(host, c.intero ? Intero_Anno() : Mensile(), p.letture(), r, s),
        Esito_Importi_DMA::Prosegue);
    EXPECT_EQ(s.Ril_Da_Note, 0);
    EXPECT_DOUBLE_EQ(r.Pro[2], 1000);
    EXPECT_DOUBLE_EQ(r.Pro[8], 300);
    // The count also proves the silence of the whole-year case, where no answer is scripted.
    EXPECT_EQ(host.messages().size(), c.domanda ? 1u : 0u);
  }
}

// A structure found in the run's own list makes the whole row a quadro V1: the amounts move to the
// notes and the row is left without them. Each kind of run reads only its list, so 0201 counts in
// the whole year but not in the month, and 0101 the other way round.
TEST(CompletaImportiDma, StrutturaSuV1PortaTuttoSulleNoteSenzaDomande) {
  struct Caso {
    const char* nome;
    bool intero;
    const char* struttura;
    bool v1;
  };
  const Caso casi[] = {
      {"mese, primo codice", false, "0101", true},
      {"mese, secondo codice", false, "0102", true},
      {"mese, codice degli arretrati", false, "0201", false},
      {"intero anno, primo elenco", true, "0201", true},
      {"intero anno, secondo elenco", true, "0302", true},
      {"intero anno, codice del mese", true, "0101", false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    support::ScriptedHost host;
    Riga_Prova p;
    p.struttura = QString::fromLatin1(c.struttura);
    // The 70 in slot 8 is a pension contribution: it lets the rows that are not for V1 go on,
    // where slot 2 alone would have them dropped.
    p.pro = {{2, 800}, {7, 800}, {8, 70}, {40, 9}};
    p.note = {};
    auto r = p.riga();
    Stato_Riga_DMA s;
    const auto esito =
        returns::dma::Completa_Importi_DMA(host, c.intero ? Intero_Anno() : Mensile(), p.letture(), r, s);
    if (c.v1) {
      EXPECT_EQ(esito, Esito_Importi_DMA::Solo_V1_Da_Note);
      EXPECT_EQ(s.Ril_Da_Note, 1);
      // The notes start empty here, so these amounts can only have come from the row.
      EXPECT_DOUBLE_EQ(s.P_n[2], 800);
      EXPECT_DOUBLE_EQ(s.P_n[8], 70);
      EXPECT_DOUBLE_EQ(r.Pro[2], 0);
      EXPECT_DOUBLE_EQ(r.Pro[40], 9);  // beyond slot 31 the amounts stay
      EXPECT_EQ(p.chiamateGiorni, 0);  // no service periods, so no dialog either
    } else {
      EXPECT_EQ(esito, Esito_Importi_DMA::Prosegue);
      EXPECT_EQ(s.Ril_Da_Note, 0);
      EXPECT_DOUBLE_EQ(r.Pro[2], 800);
    }
    EXPECT_TRUE(host.messages().empty());
  }
}

// A row goes on when it or its notes carry a contribution, here in slot 8, 12 or 10. Slot 17 alone
// does not keep it at 12, yet at 0.4 the row goes on.
TEST(CompletaImportiDma, RigheSenzaContributiSonoScartate) {
  struct Caso {
    const char* nome;
    Importi pro;
    Importi note;
    Esito_Importi_DMA esito;
  };
  const Caso casi[] = {
      {"nessun contributo", {{2, 500}}, {}, Esito_Importi_DMA::Salta},
      {"solo la ritenuta di tipo 3", {{2, 500}, {17, 12}}, {}, Esito_Importi_DMA::Salta},
      {"ritenuta di tipo 3 sotto il mezzo euro", {{2, 500}, {17, 0.4}}, {}, Esito_Importi_DMA::Prosegue},
      {"pensione", {{2, 500}, {8, 40}}, {}, Esito_Importi_DMA::Prosegue},
      {"fondo credito", {{2, 500}, {12, 2}}, {}, Esito_Importi_DMA::Prosegue},
      {"contributi solo sulle note", {{2, 500}, {17, 12}}, {{10, 3}}, Esito_Importi_DMA::Prosegue},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    support::ScriptedHost host;
    Riga_Prova p;
    p.pro = c.pro;
    p.note = c.note;
    // The question comes only when there are notes. After No the 3 in slot 10 stays on the notes,
    // and it still saves the row.
    if (!c.note.empty()) host.answerMessage(platform::mb::No, Domanda_Note);
    auto r = p.riga();
    Stato_Riga_DMA s;
    EXPECT_EQ(returns::dma::Completa_Importi_DMA(host, Mensile(), p.letture(), r, s), c.esito);
  }
}

// Without detail periods the maternity pay in slot 29 is added to slot 3 and also stays in slot
// 29. With them it moves: 1000 + 50 gives 1050 in slot 3 and 0 in slot 29, and the warning comes
// in the whole-year run too.
TEST(CompletaImportiDma, MaternitaEContributiNonCalcolati) {
  const QString contributi = QStringLiteral(
      "Attenzione!!, Sul compenso <STIPENDIO 0045>, non sono stati calcolati i Contributi <INPDAP>.");
  const QString contestuale =
      QStringLiteral("Il Dipendente in esame ha una indennità di maternità contestuale con altri compensi.");
  const QString fuoriNomina = QStringLiteral(
      "Nel cedolino di 001234-ROSSI MARIO risulta liquidata la <IND.DI MATERNITA' FUORI NOMINA> "
      "contestalmente "
      "allo stipendio. La procedura rileverà la <IND.DI MATERNITA' FUORI NOMINA> come retribuzione "
      "accessoria "
      "sulla stesso quadro dello stipendio.");
  const QString titolo = QStringLiteral("Presenza di Ind.Maternità con altri compensi");
  using Atteso = support::ScriptedHost::Message;
  // The fields are text, style and title. This warning takes its title from the Caption of the
  // choices, the two maternity ones share a fixed title.
  const Atteso msgContributi{contributi, platform::mb::Information, QStringLiteral("Denunce Mensili")};
  const Atteso msgContestuale{contestuale, platform::mb::OkOnly, titolo};
  const Atteso msgFuoriNomina{fuoriNomina, platform::mb::OkOnly, titolo};
  struct Caso {
    const char* nome;
    int senzaDettagli;
    bool intero;
    Importi pro;
    std::vector<Atteso> attesi;
    double slot3;
    double slot29;
  };
  const std::vector<Caso> casi = {
      {"accessorio con INPS e senza pensione",
       1,
       false,
       {{3, 100}, {15, 5}, {10, 1}},
       {msgContributi},
       100,
       0},
      {"lo stesso nell'intero anno", 1, true, {{3, 100}, {15, 5}, {10, 1}}, {}, 100, 0},
      {"accessorio con pensione", 1, false, {{3, 100}, {15, 5}, {8, 20}}, {}, 100, 0},
      // 24.2 % of 1000 is 242, less than the pension withheld: there is other pay beside it.
      {"maternità con altri compensi",
       1,
       false,
       {{29, 1000}, {15, 5}, {8, 300}},
       {msgContestuale},
       1000,
       1000},
      {"maternità sola", 1, false, {{29, 1000}, {15, 5}, {8, 242}}, {}, 1000, 1000},
      {"maternità senza pensione", 1, false, {{29, 1000}, {15, 5}, {10, 1}}, {msgContributi}, 1000, 1000},
      {"maternità con i periodi del TFR",
       0,
       false,
       {{29, 1000}, {3, 50}, {8, 300}},
       {msgFuoriNomina},
       1050,
       0},
      {"maternità con i periodi del TFR, intero anno",
       0,
       true,
       {{29, 1000}, {8, 300}},
       {msgFuoriNomina},
       1000,
       0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    support::ScriptedHost host;
    // One Ok for each expected message, tied to no text; the loop further down checks which
    // messages came and in what order.
    for (std::size_t i = 0; i < c.attesi.size(); ++i) host.answerMessage(platform::mb::Ok);
    Riga_Prova p;
    p.senzaDettagli = c.senzaDettagli;
    p.pro = c.pro;
    auto r = p.riga();
    Stato_Riga_DMA s;
    // The result is left unchecked on purpose of scope: this table is about messages and slots,
    // the outcomes have their own test above.
    returns::dma::Completa_Importi_DMA(host, c.intero ? Intero_Anno() : Mensile(), p.letture(), r, s);
    // Fatal, because the loop below indexes messages() by the expected count. It also ends the
    // whole test, so the later cases do not run.
    ASSERT_EQ(host.messages().size(), c.attesi.size());
    for (std::size_t i = 0; i < c.attesi.size(); ++i) {
      EXPECT_EQ(host.messages()[i].text, c.attesi[i].text);
      EXPECT_EQ(host.messages()[i].style, c.attesi[i].style);
      EXPECT_EQ(host.messages()[i].title, c.attesi[i].title);
    }
    EXPECT_DOUBLE_EQ(r.Pro[3], c.slot3);
    EXPECT_DOUBLE_EQ(r.Pro[29], c.slot29);
    EXPECT_EQ(s.Det_sn, c.senzaDettagli);
  }
}

}  // namespace
