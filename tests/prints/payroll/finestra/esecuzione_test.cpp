/*
 * Tests the two decisions that come before a payroll print: whether "&OK" accepts the selections,
 * and whether a single summary row belongs in the print. Both are tables of cases, and each case
 * gets a freshly opened window that is closed afterwards, so no setting leaks into the next. The
 * filter cases store one row, hand its result set to the window through Gen and read back a flag,
 * 0 to keep the row and 1 to skip it.
 */
#include "../prova_stipendi.h"

#include "output/dispositivo.h"
#include "output/frm_video.h"

namespace prova_stipendi {

class EsecuzioneStipendi : public ProvaStipendi {};

// The checks of "&OK", each stopping the run with its message and the focus where it says.
TEST_F(EsecuzioneStipendi, IControlliDiOk) {
  // The expected message may be just a fragment of the full text. The last field is the name of
  // the control that must hold the focus after the refusal.
  struct Caso {
    const char* cosa;
    std::function<void(QVSTSTST&)> imposta;
    const char* messaggio;
    const char* fuoco;
  };
  const Caso casi[] = {
      {"conguaglio senza le voci",
       [](QVSTSTST& f) {
         f.Conguaglio.setValue(1);
         f.Arrays.Campi_In_Stampa[3] = QStringLiteral("00020103");
       },
       "La funzione <Conguaglio> richiede", "Conguaglio"},
      {"cognome iniziale senza finale", [](QVSTSTST& f) { f.Cod_In.setText(QStringLiteral("BIANCHI")); },
       "Il Cognome Finale deve essere maggiore del Cognome Iniziale", "Cod_In"},
      {"cognome finale prima dell'iniziale",
       [](QVSTSTST& f) {
         // The end of the range is a prefix of its start, and a prefix sorts first, so BIANCHI to
         // BIA is refused. The reverse, BIA to BIANCHI, is accepted in the last case.
         f.Cod_In.setText(QStringLiteral("BIANCHI"));
         f.Cod_Fi.setText(QStringLiteral("BIA"));
       },
       "Il Cognome Finale deve essere maggiore", "Cod_In"},
      {"mesi rovesciati",
       [](QVSTSTST& f) {
         f.Da_Mese_Sel.setListIndex(2);
         f.A_Mese_Sel.setListIndex(1);
       },
       "Il mese finale non può essere superiore al mese iniziale. Impossibile proseguire", "A_Mese_Sel"},
      {"solo la seconda struttura", [](QVSTSTST& f) { f.Struttura_Se2.setListIndex(1); },
       "Non è consentito filtrare con la seconda struttura se assente la prima", "Struttura_Sel"},
      {"strutture uguali",
       [](QVSTSTST& f) {
         f.Struttura_Sel.setListIndex(2);
         f.Struttura_Se2.setListIndex(2);
       },
       "Le due strutture retributive non possono essere uguali", "Struttura_Sel"},
      // Past every check: nothing to print.
      {"cognome finale da solo, nessuna colonna",
       [](QVSTSTST& f) {
         f.Cod_Fi.setText(QStringLiteral("ROSSI"));
         // Emptying the sections lets an accepted range be recognised: the run gets through the
         // surname checks and stops at the message about having nothing to print.
         f.Arrays.Campi_In_Stampa = {};
       },
       "Non è stato selezionato nessun dato da stampare. Impossibile proseguire", "Anno_Sel"},
      {"cognome iniziale dentro il finale",
       [](QVSTSTST& f) {
         f.Cod_In.setText(QStringLiteral("BIA"));
         f.Cod_Fi.setText(QStringLiteral("BIANCHI"));
         f.Arrays.Campi_In_Stampa = {};
       },
       "Non è stato selezionato nessun dato da stampare", "Anno_Sel"},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.cosa);
    QVSTSTST& f = apri();
    // Preview is chosen so that a run which wrongly got past the checks would show itself as an
    // open FrmVideo.
    ASSERT_TRUE(f.dstampa(1).click());
    caso.imposta(f);
    host().answerMessage(mb::Ok, QString::fromUtf8(caso.messaggio));
    ASSERT_TRUE(f.CmdOk.click());
    ASSERT_FALSE(host().messages().empty());
    EXPECT_EQ(host().messages().back().title, f.caption());
    ASSERT_NE(f.focused(), nullptr);
    EXPECT_EQ(f.focused()->name(), QString::fromLatin1(caso.fuoco));
    EXPECT_EQ(host().findOpenForm(QStringLiteral("FrmVideo")), nullptr);
    ASSERT_TRUE(f.clickCloseBox());
  }
}

class FiltroStipendi : public ProvaStipendi {
 protected:
  void SetUp() override {
    ProvaStipendi::SetUp();
    // The summaries are cleared, while employee Z1 stays for the whole test: the surname cases
    // need MORO to compare with their range.
    esegui(QStringLiteral("DELETE FROM tb_sti_rst_mas"));
    esegui(QStringLiteral(
        "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome) VALUES ('Z1', 'MORO', 'ADA')"));
  }
  // The window's filter on one summary of employee Z1.
  int filtra(QVSTSTST& f, const QString& anno, const QString& mese, const QString& scuola,
             const QString& struttura, const QString& nomina) {
    // Removing the previous row first leaves exactly one in the result set, so the answer can only
    // concern the values passed in.
    esegui(QStringLiteral("DELETE FROM tb_sti_rst_mas"));
    esegui(
        QStringLiteral("INSERT INTO tb_sti_rst_mas (fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, "
                       "fs_rst_strl_id, fs_rst_cat) VALUES ('Z1', ?, ?, ?, ?, ?)"),
        {anno, mese, scuola, struttura, nomina});
    f.Gen = ambiente().connessione().query(QStringLiteral("SELECT * FROM tb_sti_rst_mas"));
    // Neither answer is -1, so a filter that leaves the flag untouched fails every case.
    int salta = -1;
    f.FiltraSelezioni(salta);
    f.Gen.close();
    return salta;
  }
};

TEST_F(FiltroStipendi, UnaTabellaDiCasi) {
  QVSTSTST& f = apri();
  const QString anno = f.Anno_Sel.text();
  // The school's code is the last ten characters of the entry shown, and this is the form in which
  // the summary row stores it.
  const QString scuola = f.Scuola_Sel.text().right(10);
  struct Caso {
    const char* cosa;
    std::function<void(QVSTSTST&)> imposta;
    QString anno, mese, scuola, struttura, nomina;
    int salta;
  };
  const auto nulla = [](QVSTSTST&) {};
  // List positions count from 0, so 2 and 4 are March and May. Both ends belong to the range, and
  // "03" and "3" must pass alike: compared as text, "3" would sort after "05" and be left out.
  const auto marzoMaggio = [](QVSTSTST& w) {
    w.Da_Mese_Sel.setListIndex(2);
    w.A_Mese_Sel.setListIndex(4);
  };
  const QString altra = QStringLiteral("XXXX000000");
  const std::vector<Caso> casi = {
      {"passa", nulla, anno, "01", scuola, "1", "R01", 0},
      {"altro anno", nulla, QString::number(anno.toInt() - 1), "01", scuola, "1", "R01", 1},
      {"altra scuola", nulla, anno, "01", altra, "1", "R01", 1},
      {"ogni scuola", [](QVSTSTST& w) { w.Scuola_Sel.setListIndex(w.Scuola_Sel.listCount() - 1); }, anno,
       "01", altra, "1", "R01", 0},
      {"marzo come 03", marzoMaggio, anno, "03", scuola, "1", "R01", 0},
      {"marzo come 3", marzoMaggio, anno, "3", scuola, "1", "R01", 0},
      {"maggio", marzoMaggio, anno, "05", scuola, "1", "R01", 0},
      {"giugno fuori", marzoMaggio, anno, "06", scuola, "1", "R01", 1},
      {"febbraio fuori", marzoMaggio, anno, "02", scuola, "1", "R01", 1},
      {"prima struttura", [](QVSTSTST& w) { w.Struttura_Sel.setListIndex(1); }, anno, "01", scuola, "1",
       "R01", 0},
      {"struttura diversa", [](QVSTSTST& w) { w.Struttura_Sel.setListIndex(2); }, anno, "01", scuola, "1",
       "R01", 1},
      {"seconda struttura",
       [](QVSTSTST& w) {
         // The row has structure 1. The first choice does not match it but the second does, and
         // one match is enough. A second choice without a first is ignored, as the next case
         // shows.
         w.Struttura_Sel.setListIndex(2);
         w.Struttura_Se2.setListIndex(1);
       },
       anno, "01", scuola, "1", "R01", 0},
      {"solo la seconda non filtra", [](QVSTSTST& w) { w.Struttura_Se2.setListIndex(2); }, anno, "01", scuola,
       "1", "R01", 0},
      {"tipo nomina",
       [](QVSTSTST& w) {
         w.Nomina_Sel.setListIndex(
             w.Nomina_Sel.findItem(QStringLiteral("N01 - Supplenza annuale fino al 31 agosto")));
       },
       anno, "01", scuola, "1", "R01", 1},
      {"cognome nell'intervallo",
       [](QVSTSTST& w) {
         // The upper bound is included: MORO passes with MORO as the end. It is skipped with the
         // end at MM or the start at MP, each given alone.
         w.Cod_In.setText(QStringLiteral("MO"));
         w.Cod_Fi.setText(QStringLiteral("MORO"));
       },
       anno, "01", scuola, "1", "R01", 0},
      {"cognome dopo l'intervallo", [](QVSTSTST& w) { w.Cod_Fi.setText(QStringLiteral("MM")); }, anno, "01",
       scuola, "1", "R01", 1},
      {"cognome prima dell'intervallo", [](QVSTSTST& w) { w.Cod_In.setText(QStringLiteral("MP")); }, anno,
       "01", scuola, "1", "R01", 1},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.cosa);
    QVSTSTST& g = apri();
    // The whole year is set before the case applies its own settings, so the month decides the
    // result only where a case narrows it.
    g.Da_Mese_Sel.setListIndex(0);
    g.A_Mese_Sel.setListIndex(11);
    caso.imposta(g);
    EXPECT_EQ(filtra(g, caso.anno, caso.mese, caso.scuola, caso.struttura, caso.nomina), caso.salta);
    ASSERT_TRUE(g.clickCloseBox());
  }
  // The register leaves the surname range to the walk of the employees.
  ASSERT_TRUE(f.Tipo_Reg(1).click());
  f.Cod_Fi.setText(QStringLiteral("MM"));
  EXPECT_EQ(filtra(f, anno, QStringLiteral("02"), scuola, QStringLiteral("1"), QStringLiteral("R01")), 0);
}

}  // namespace prova_stipendi
