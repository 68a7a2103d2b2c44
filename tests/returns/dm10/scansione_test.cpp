// The payroll scan: the order of the rows by job, the employee changes, the skip rules of each
// job, the piloted question answered Yes, No and Cancel, an empty month, the DMA branches.

#include "returns/monthly/scansione.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"

#include <QStringList>

#include <string>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace returns::monthly;

class Scansione : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    esegui(
        "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome) VALUES ('990001', 'ROSSI', 'MARIO'), "
        "('990002', 'BIANCHI', 'ANNA'), ('990003', 'VERDI', 'LIA')");
    esegui(
        "INSERT INTO tb_sti_stru_liq (fs_strl_id, fs_strl_des) VALUES ('9901', 'STIPENDIO'), ('9902', "
        "'SUPPLENZE')");
    // Rows of 2031 (no demo row has that year): March, and one of April for the whole year.
    riga("990003", "03", "9901", "0002");
    riga("990001", "03", "9902", "0002");
    riga("990001", "03", "9901", "0002");
    riga("990002", "03", "9901", "0016");  // a collaborator: no INPS contribution
    riga("990002", "03", "9902", "0003");  // another withholding only
    riga("990001", "04", "9901", "0002");
    scelte.Tipo_Rilevazione = returns::Rilevazione_DM10;
    scelte.Anno_Ril = QStringLiteral("2031");
    scelte.Mese_Ril = QStringLiteral("03");
    scelte.Anno_Sel = QStringLiteral("2031");
    opzioni.Denuncia_In_Corso = QStringLiteral("DM10/M ?");
    rami.Riga_Elenco = [this](Riga_Scansione& r, const QString& prec) {
      visti << r.riga.Dipendente + QLatin1Char('/') + r.riga.Mese + QLatin1Char('/') + r.riga.Struttura;
      precedenti << prec;
      EXPECT_EQ(TpSer, 0);
      TpSer = 9;
    };
    rami.Fine_Dipendente = [this](const QString& dip) { chiusi << dip; };
  }
  void esegui(const char* sql) { ambiente().connessione().execute(QString::fromUtf8(sql)); }
  void riga(const char* dip, const char* mese, const char* strl, const char* rit) {
    ambiente().connessione().execute(
        QStringLiteral("INSERT INTO tb_sti_rst_mas (fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, "
                       "fs_rst_strl_id, fi_rst_g_inps) VALUES (?, '2031', ?, 'PGIC81200X', ?, 26)"),
        {QString::fromLatin1(dip), QString::fromLatin1(mese), QString::fromLatin1(strl)});
    ambiente().connessione().execute(
        QStringLiteral(
            "INSERT INTO tb_sti_rst_irit (fs_rtir_dip_id, fs_rtir_anno, fs_rtir_mese, fs_rtir_ist_liq, "
            "fs_rtir_strl_id, fs_rtir_rit_id, fdc_rtir_impo, fdc_rtir_rit_dip, fdc_rtir_rit_dat) "
            "VALUES (?, '2031', ?, 'PGIC81200X', ?, ?, 1000, 90, 240)"),
        {QString::fromLatin1(dip), QString::fromLatin1(mese), QString::fromLatin1(strl),
         QString::fromLatin1(rit)});
  }
  Esito_Scansione scansione() { return EsaminaRecord(ambiente(), scelte, opzioni, elenco, TpSer, rami); }

  returns::Scelte_Elenco scelte;
  Scelte_Scansione opzioni;
  returns::Stato_Elenco elenco;
  Rami_Scansione rami;
  int TpSer = 5;
  QStringList visti;
  QStringList precedenti;
  QStringList chiusi;
};

TEST_F(Scansione, Dm10PerStrutturaSoloConContributiInps) {
  elenco.PrRiga = 40;
  elenco.Cr = 12;
  const Esito_Scansione e = scansione();
  EXPECT_EQ(visti, (QStringList{"990001/03/9901", "990003/03/9901", "990001/03/9902"}));
  EXPECT_EQ(precedenti, (QStringList{"", "990001", "990003"}));
  EXPECT_TRUE(chiusi.isEmpty());  // no returns per employee in the DM10/M job
  EXPECT_EQ(elenco.PrRiga, 3);
  EXPECT_EQ(elenco.Cr, 0);
  EXPECT_FALSE(e.Annullata);
  EXPECT_EQ(e.Dip_Precedente, QStringLiteral("990001"));
}

TEST_F(Scansione, EmensPerDipendenteConICollaboratoriETreCambi) {
  scelte.Tipo_Rilevazione = returns::Rilevazione_Emens;
  const Esito_Scansione e = scansione();
  EXPECT_EQ(visti, (QStringList{"990001/03/9901", "990001/03/9902", "990002/03/9901", "990003/03/9901"}));
  // Two changes inside the loop; the last employee is left to the end of the scan.
  EXPECT_EQ(chiusi, (QStringList{"990001", "990002"}));
  EXPECT_EQ(e.Dip_Precedente, QStringLiteral("990003"));
}

TEST_F(Scansione, RiepilogoAnnualePerDipendenteEMese) {
  scelte.Tipo_Rilevazione = returns::Rilevazione_UniEmens;
  scelte.Riepilogo = true;
  scelte.Mese_Ril = QStringLiteral("13");
  scansione();
  EXPECT_EQ(visti, (QStringList{"990001/03/9901", "990001/03/9902", "990001/04/9901", "990002/03/9901",
                                "990003/03/9901"}));
}

TEST_F(Scansione, PilotataSiNoAnnulla) {
  opzioni.Pilota = true;
  host().answerMessage(mb::Yes,
                       QStringLiteral("la liquidazione <STIPENDIO> del Dipendente ROSSI MARIO soddisfa le "
                                      "selezioni impostate. \n\r Vuoi trattarlo sulla denuncia DM10/M ?"));
  host().answerMessage(mb::No, QStringLiteral("VERDI LIA"));
  host().answerMessage(mb::Cancel, QStringLiteral("<SUPPLENZE> del Dipendente ROSSI MARIO"));
  const Esito_Scansione e = scansione();
  EXPECT_TRUE(e.Annullata);
  EXPECT_EQ(visti, QStringList{"990001/03/9901"});
  EXPECT_EQ(elenco.PrRiga, 1);
  EXPECT_EQ(host().messages().front().title, QStringLiteral("Stampa Pilotata"));
  EXPECT_EQ(host().messages().front().style, mb::YesNoCancel);
}

TEST_F(Scansione, LaDomandaDellEliminazione) {
  opzioni.Pilota = true;
  opzioni.Elimina = true;
  scelte.Tipo_Rilevazione = returns::Rilevazione_UniEmens;
  host().answerMessage(mb::Cancel,
                       QStringLiteral(" Vuoi creare la scrittura di eliminazione sulla denuncia DM10/M ?"));
  scansione();
  EXPECT_TRUE(visti.isEmpty());
}

TEST_F(Scansione, UnMeseVuoto) {
  scelte.Mese_Ril = QStringLiteral("07");
  const Esito_Scansione e = scansione();
  EXPECT_TRUE(visti.isEmpty());
  EXPECT_EQ(elenco.PrRiga, 0);
  EXPECT_TRUE(e.Dip_Precedente.isEmpty());
  EXPECT_TRUE(host().messageTexts().isEmpty());
}

TEST_F(Scansione, IRamiDelDma) {
  scelte.Tipo_Rilevazione = returns::Rilevazione_Dma1;
  QStringList dma;
  rami.Importi_DMA = [](Riga_Scansione& r) {
    return r.riga.Struttura != QLatin1String("9902") ? Esito_Riga_DMA::Prosegue : Esito_Riga_DMA::Salta;
  };
  rami.Record_DMA = [&dma](Riga_Scansione& r) {
    dma << r.riga.Dipendente + QLatin1Char('/') + r.riga.Struttura;
    return true;
  };
  scansione();
  // Every row with withholdings goes to the DMA branch (no INPS rule); 9902 passed over.
  EXPECT_EQ(dma, (QStringList{"990001/9901", "990002/9901", "990003/9901"}));
  EXPECT_TRUE(visti.isEmpty());
  // By structure when the parameters ask for it.
  dma.clear();
  opzioni.Ord_x_Stru = 1;
  scansione();
  EXPECT_EQ(dma, (QStringList{"990001/9901", "990002/9901", "990003/9901"}));
}

TEST_F(Scansione, IlRiepilogoDaiLogNonLeggeLeRitenute) {
  scelte.Tipo_Rilevazione = returns::Rilevazione_Dma1;
  scelte.Riepilogo = true;
  scelte.Mese_Ril = QStringLiteral("13");
  opzioni.Da_Log = true;
  QStringList chiamate;
  rami.Riepilogo_Da_Log = [&chiamate](const Riga_Scansione& r, QString& dip) {
    chiamate << r.riga.Dipendente + QLatin1Char(':') + dip;
    if (r.riga.Dipendente != QLatin1String("990002")) dip = r.riga.Dipendente;  // 990002 has no record
  };
  rami.Record_DMA = [](Riga_Scansione&) {
    ADD_FAILURE();
    return true;
  };
  scansione();
  EXPECT_EQ(chiamate, (QStringList{"990001:", "990002:990001", "990002:990001", "990003:990001"}));
  EXPECT_EQ(elenco.PrRiga, 0);
}

// A DMA row written whole as its quadro V1 gets no record of its own; a stop of the amounts, of the
// records or of the run reads no further row.
TEST_F(Scansione, IlDmaScriveUnaRigaInteraOFerma) {
  scelte.Tipo_Rilevazione = returns::Rilevazione_Dma1;
  struct Caso {
    const char* nome;
    const char* importi;  // the employee whose rows get `esito`
    Esito_Riga_DMA esito;
    const char* record_fermo;  // the record that stops the run
    bool ferma_dopo_il_primo;  // the run stops after the first record
    QStringList record;
    int listati;
    bool fermata;
  };
  const Caso casi[] = {
      {"scritta",
       "990002",
       Esito_Riga_DMA::Scritta,
       "",
       false,
       {"990001/9901", "990001/9902", "990003/9901"},
       3,
       false},
      {"importi fermi", "990002", Esito_Riga_DMA::Ferma, "", false, {"990001/9901", "990001/9902"}, 2, true},
      {"record fermo",
       "",
       Esito_Riga_DMA::Prosegue,
       "990001/9902",
       false,
       {"990001/9901", "990001/9902"},
       2,
       true},
      {"corsa ferma", "", Esito_Riga_DMA::Prosegue, "", true, {"990001/9901"}, 1, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    QStringList record;
    int importi = 0;
    rami.Importi_DMA = [&](Riga_Scansione& r) {
      ++importi;
      return r.riga.Dipendente == QLatin1String(c.importi) ? c.esito : Esito_Riga_DMA::Prosegue;
    };
    rami.Record_DMA = [&](Riga_Scansione& r) {
      record << r.riga.Dipendente + QLatin1Char('/') + r.riga.Struttura;
      return record.last() != QLatin1String(c.record_fermo);
    };
    rami.Ferma = [&] { return c.ferma_dopo_il_primo && !record.isEmpty(); };
    const Esito_Scansione e = scansione();
    EXPECT_EQ(record, c.record);
    EXPECT_EQ(elenco.PrRiga, c.listati);
    EXPECT_EQ(e.Fermata, c.fermata);
    // Nothing is read after a stop.
    if (c.fermata) {
      EXPECT_EQ(importi, c.esito == Esito_Riga_DMA::Ferma ? 3 : int(c.record.size()));
    }
  }
}

// A writer that gave up its file while an employee's returns were closed: the scan reads no further
// row.
TEST_F(Scansione, UnoScrittoreCheRinunciaFermaLaScansione) {
  scelte.Tipo_Rilevazione = returns::Rilevazione_Emens;
  bool rinuncia = false;
  rami.Fine_Dipendente = [&](const QString& dip) {
    chiusi << dip;
    rinuncia = true;
  };
  rami.Ferma = [&rinuncia] { return rinuncia; };
  const Esito_Scansione e = scansione();
  EXPECT_EQ(visti, (QStringList{"990001/03/9901", "990001/03/9902"}));
  EXPECT_EQ(chiusi, QStringList{"990001"});
  EXPECT_TRUE(e.Fermata);
  EXPECT_FALSE(e.Annullata);
}

// A payroll table without one of the fields the scan reads (an older database): the rows are read
// whole, and each row tells the missing field and is passed over, as a read of every field by name
// has it: from the scan for a field only the scan reads, from the selections for one they test.
struct Caso_Campo_Mancante {
  const char* campo;
  const char* sub;
  std::size_t messaggi;
};

class CampoMancante : public Scansione, public ::testing::WithParamInterface<Caso_Campo_Mancante> {};

TEST_P(CampoMancante, SiDiceAOgniRiga) {
  const Caso_Campo_Mancante& c = GetParam();
  // Nor has such a database the demo's own indexes of the table, which hold the field.
  auto& connessione = ambiente().connessione();
  QStringList indici;
  const QString sql = QStringLiteral(
      "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'tb_sti_rst_mas' "
      "AND sql IS NOT NULL");
  for (platform::db::Recordset rs = connessione.query(sql); !rs.eof(); rs.moveNext())
    indici << rs.text(QStringLiteral("name"));
  for (const QString& indice : indici) connessione.execute(QStringLiteral("DROP INDEX ") + indice);
  connessione.execute(QStringLiteral("ALTER TABLE tb_sti_rst_mas DROP COLUMN ") +
                      QString::fromLatin1(c.campo));
  scelte.Tipo_Rilevazione = returns::Rilevazione_Emens;
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
  const Esito_Scansione e = scansione();
  EXPECT_TRUE(visti.isEmpty());
  ASSERT_EQ(host().messages().size(), c.messaggi);
  for (const auto& m : host().messages()) {
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("Si è verificato il seguente errore nella Sub ") +
                                  QString::fromLatin1(c.sub) + QStringLiteral(" :")))
        << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral("3265"))) << m.text.toStdString();
  }
  EXPECT_FALSE(e.Fermata);
}

INSTANTIATE_TEST_SUITE_P(Campi, CampoMancante,
                         ::testing::Values(Caso_Campo_Mancante{"fs_rst_os", "EsaminaRecord", 5},
                                           Caso_Campo_Mancante{"fs_rst_cat", "FiltraSelezioni", 5}),
                         [](const auto& caso) { return std::string(caso.param.campo); });

}  // namespace
