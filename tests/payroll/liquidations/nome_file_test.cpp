/*
 * Checks the file names the window proposes: the SIDI name with its progressive from the register,
 * the name of mode "P", the empty name of mode "M" and the print file offered by the save dialog.
 * Prepara_Nome_file() builds File_XML from the current selections; some tests call it directly,
 * others reach it by moving the focus off a month list, as a user would. registra() fills the
 * register beforehand, because the progressive depends on the rows already there.
 */
#include "prova_liquidazioni.h"

namespace prova_liquidazioni {

class NomeFileLiquidazioni : public ProvaLiquidazioni {
 protected:
  // The flow code is fixed to "BL", with which the proposed names begin; the file name and the
  // date are mere fillers.
  void registra(const QString& codMec, const QString& anno, const QString& mese, int progressivo) {
    esegui(
        QStringLiteral(
            "INSERT INTO tb_sti_reg_ced (fs_ced_cod_flusso, fs_ced_cod_mec, fs_ced_anno, fs_ced_mese, "
            "fi_ced_prog, fs_ced_nom_file, fd_ced_data_prod) VALUES ('BL', ?, ?, ?, ?, 'x', '2023-01-01')"),
        {codMec, anno, mese, progressivo});
  }
};

// The SIDI name: the next progressive of the school's month in the register.
TEST_F(NomeFileLiquidazioni, NomeSidiDalRegistro) {
  QVSTEXLI& f = apri();
  const QString scuola = f.Stato.Cod_Mec_Istituto;
  ASSERT_FALSE(scuola.isEmpty());
  for (const int p : {1, 2, 3}) registra(scuola, QStringLiteral("2023"), QStringLiteral("09"), p);
  registra(scuola, QStringLiteral("2023"), QStringLiteral("08"), 7);
  // Another school's full month must not count: October still starts from 001.
  registra(QStringLiteral("ALTRASCUOL"), QStringLiteral("2023"), QStringLiteral("10"), 999);
  const struct {
    const char* anno;
    int mese;
    const char* atteso;
  } casi[] = {
      {"2023", 9, "_202309_004.xml"},
      {"2023", 8, "_202308_008.xml"},
      {"2023", 10, "_202310_001.xml"},
      {"2024", 9, "_202409_001.xml"},
  };
  // The progressive is the highest one plus 1 within school, year and month, not the number of
  // rows: August holds a single row, number 7, and gives 008.
  for (const auto& c : casi) {
    SCOPED_TRACE(c.atteso);
    f.Anno_Sel.setText(QString::fromLatin1(c.anno));
    f.Da_Mese_Sel.setListIndex(c.mese - 1);
    f.Prepara_Nome_file();
    EXPECT_EQ(f.File_XML.text(), QStringLiteral("BL_") + scuola + QString::fromLatin1(c.atteso));
  }
  // No month chosen: "00".
  f.Da_Mese_Sel.setListIndex(-1);
  f.Prepara_Nome_file();
  EXPECT_EQ(f.File_XML.text(), QStringLiteral("BL_") + scuola + QStringLiteral("_202400_001.xml"));
  EXPECT_TRUE(host().messages().empty());
}

// The 999th file of a month is the last: nothing is proposed, and the run stops before the device.
TEST_F(NomeFileLiquidazioni, DopoIl999NessunNomeELaCorsaSiFerma) {
  QVSTEXLI& f = apri();
  const QString scuola = f.Stato.Cod_Mec_Istituto;
  registra(scuola, QStringLiteral("2024"), QStringLiteral("05"), 999);
  f.Anno_Sel.setText(QStringLiteral("2024"));
  f.Da_Mese_Sel.setListIndex(4);
  f.Sposta_Su_Mese.setListIndex(4);
  f.Prepara_Nome_file();
  // After 999 the next number would need four digits where the name has three. The field is left
  // empty without a message; it is the run that tells the user.
  EXPECT_TRUE(f.File_XML.text().isEmpty());
  EXPECT_TRUE(host().messages().empty());
  f.Simulazione.setValue(0);
  host().answerMessage(mb::Ok, QStringLiteral("Raggiunto"));
  f.CmdOk.click();
  // Exactly one message: the run must stop at this one and not go on to others.
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(
      host().messages().back().text,
      QStringLiteral("Raggiunto il numero massimo di 999 file SIDI per il mese <05/2024> della scuola <") +
          scuola + QStringLiteral(">. Impossibile proseguire"));
  EXPECT_EQ(host().messages().back().title, f.caption());
  EXPECT_EQ(output::dispositivo(ambiente()).Num_File_Stampa, 0);
}

TEST_F(NomeFileLiquidazioni, NomeSptConTipoNominaEGruppo) {
  QVSTEXLI& f = apri(QStringLiteral("P"));
  f.Anno_Sel.setText(QStringLiteral("2024"));
  f.Da_Mese_Sel.setListIndex(0);
  f.A_Mese_Sel.setListIndex(11);
  f.Prepara_Nome_file();
  EXPECT_EQ(f.File_XML.text(), QStringLiteral("Pre2024-01-12.xml"));
  // Entry 1 is chosen below in both lists, so each must hold more than its first entry.
  ASSERT_GT(f.Nomina_Sel.listCount(), 1);
  ASSERT_GT(f.Gruppo_Sel.listCount(), 1);
  f.Nomina_Sel.setListIndex(1);
  f.Gruppo_Sel.setListIndex(1);
  // Leaving the last month in mode "P" brings the name up to date.
  f.A_Mese_Sel.setListIndex(5);
  // The focus has to enter the list and leave it again, because it is the leaving that rebuilds
  // the name.
  f.A_Mese_Sel.focus();
  f.Anno_Sel.focus();
  // The type is cut to its first three characters and the group to its first four, so the rest of
  // the entries stays out of the file name.
  EXPECT_EQ(f.File_XML.text(), QStringLiteral("Pre2024-01-06-Tn-") + f.Nomina_Sel.list(1).left(3) +
                                   QStringLiteral("-Gr-") + f.Gruppo_Sel.list(1).left(4) +
                                   QStringLiteral(".xml"));
}

TEST_F(NomeFileLiquidazioni, ModoMNonPreparaNomi) {
  QVSTEXLI& f = apri(QStringLiteral("M"));
  f.Prepara_Nome_file();
  EXPECT_TRUE(f.File_XML.text().isEmpty());
}

// The save dialog of a file run proposes "Stampa_Liquidazioni_" and the print date: with TAB the
// workbook the device makes of it (".xlsx"), with "|" a ".txt".
TEST_F(NomeFileLiquidazioni, NomeDelFileDiStampaProposto) {
  // The separator is typed as a character code: 9 is TAB and 124 is "|".
  for (const char* separatore : {"9", "124"}) {
    QVSTEXLI& f = apri();
    ASSERT_TRUE(f.dstampa(2).click());
    ASSERT_TRUE(f.Sep_Campo.edit(QString::fromLatin1(separatore)));
    ASSERT_TRUE(f.Anno_Sel.focus());
    f.Data_Stampa.setText(QStringLiteral("05/03/2024"));
    f.Da_Mese_Sel.setListIndex(2);
    f.Sposta_Su_Mese.setListIndex(2);
    // No file name stands for a cancelled dialog; the proposal is still recorded and can be read
    // below.
    host().answerSaveFile(std::nullopt);
    f.CmdOk.click();
    ASSERT_FALSE(host().saveDialogs().empty());
    // Only the end is compared, since the folder may vary. The date is turned round, 05/03/2024
    // giving 20240305.
    EXPECT_TRUE(host().saveDialogs().back().fileName.endsWith(
        QLatin1String(separatore) == QLatin1String("9") ? QStringLiteral("Stampa_Liquidazioni_20240305.xlsx")
                                                        : QStringLiteral("Stampa_Liquidazioni_20240305.txt")))
        << host().saveDialogs().back().fileName.toStdString();
    // Cancelled: nothing more is said.
    EXPECT_TRUE(host().messages().empty());
    // The next turn opens a window of its own, so this one is closed first.
    host().closeForm(f);
  }
}

}  // namespace prova_liquidazioni

namespace prova_liquidazioni {

// On the demo's register: January has files 1 and 2, February 1, 2 and 5, April is full.
TEST_F(NomeFileLiquidazioni, ProposteSulRegistroDellaDemo) {
  QVSTEXLI& f = apri();
  const QString scuola = f.Stato.Cod_Mec_Istituto;
  f.Anno_Sel.setText(QStringLiteral("2024"));
  // February has a gap after 2 and still gives 006: missing numbers are not used again.
  const std::pair<int, const char*> casi[] = {
      {1, "_202401_003.xml"}, {2, "_202402_006.xml"}, {3, "_202403_001.xml"}};
  for (const auto& [mese, atteso] : casi) {
    f.Da_Mese_Sel.setListIndex(mese - 1);
    ASSERT_TRUE(f.Da_Mese_Sel.focus());
    ASSERT_TRUE(f.Anno_Sel.focus());
    EXPECT_EQ(f.File_XML.text(), QStringLiteral("BL_") + scuola + QString::fromLatin1(atteso));
    // Leaving the first month also carries it over to Sposta_Su_Mese; the tests that do not move
    // the focus set that list themselves.
    EXPECT_EQ(f.Sposta_Su_Mese.listIndex(), mese - 1);
  }
  f.Da_Mese_Sel.setListIndex(3);
  f.Prepara_Nome_file();
  EXPECT_TRUE(f.File_XML.text().isEmpty());
  EXPECT_TRUE(host().messages().empty());
}

}  // namespace prova_liquidazioni
