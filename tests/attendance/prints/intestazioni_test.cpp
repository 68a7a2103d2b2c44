// The page headings of the summary, the punch listings and the notes: the title line of each kind
// with its selections, the frame with the school, the column lines and their widths.

#include "attendance/prints/intestazioni.h"

#include "attendance/prints/pagina.h"
#include "platform/db/connessione.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

using namespace attendance::prints;

class Intestazioni : public support::TestConAmbiente {
 protected:
  Stato_Stampa s;
  Selezioni_Intestazione sel;
  void SetUp() override {
    shell::globali(ambiente()).Cod_Mec_Scuola = QStringLiteral("RMIC00100A - IC");
    sel.Mese = QStringLiteral("GENNAIO");
    sel.Anno = QStringLiteral("2025");
    sel.Dt_Da = QStringLiteral("01/03/2024");
    sel.Dt_A = QStringLiteral("31/03/2024");
    sel.fs_dip_cogn = QStringLiteral("ROSSI");
    sel.fs_dip_nome = QStringLiteral("MARIO");
  }
  QString riga4(int tipo, const QString& giorno = {}) {
    sel.Sce_St = tipo;
    // The column lines are prepared before Premessa_Intestazione completes the heading. The
    // monthly summary has no preparation of its own, and kinds 2 and 3 also receive the
    // selections.
    if (tipo == Note_Rettifiche) Prepara_Intestazione_X_St_04(s);
    if (tipo == Timbrature_Per_Dipendente) Prepara_Intestazione_X_St_02(s, sel);
    if (tipo == Timbrature_Per_Giorno) Prepara_Intestazione_X_St_03(s, sel);
    Premessa_Intestazione(ambiente(), s, sel, giorno);
    return s.Righe_Intestazione[4];
  }
};

TEST_F(Intestazioni, LaRigaDelTitoloDiOgniTipo) {
  EXPECT_EQ(riga4(Riepilogo_Mensile),
            QStringLiteral(" - CREDITI/DEBITI DI LAVORO AL MESE DI GENNAIO 2025 - Personale:  A.T.A."));
  // A minimum of 10 brings in the final remark, absent from the first title, and the flag decides
  // between "Attivo" and "Escluso". Tp_st picks the staff: 2 for both groups, 1 for teachers
  // alone.
  s.m.Min_Comporto = 10;
  s.m.Flg_Comp_su_Fless = true;
  sel.Tp_st = 2;
  sel.Cod_In = QStringLiteral("ROSSI");
  sel.Cod_Fi = QStringLiteral("MARIO");
  EXPECT_EQ(riga4(Riepilogo_Mensile),
            QStringLiteral(
                " - CREDITI/DEBITI DI LAVORO AL MESE DI GENNAIO 2025 Di: ROSSI MARIO - Personale:  Ata e "
                "Docenti - Attivo Calcolo Comporto su Orario Flessibile"));
  s.m.Flg_Comp_su_Fless = false;
  sel.Tp_st = 1;
  // Without a surname the "Di:" part goes away. It stays cleared until the notes, whose first
  // title relies on it.
  sel.Cod_In.clear();
  EXPECT_TRUE(riga4(Riepilogo_Mensile)
                  .endsWith(QLatin1String(" Docenti - Escluso Calcolo Comporto su Orario Flessibile")));

  // Kind 2: no badge, then a badge, a code and an hour selection.
  EXPECT_EQ(riga4(Timbrature_Per_Dipendente),
            QStringLiteral("TIMBRATURE dal 01/03/2024 al 31/03/2024 di ROSSI MARIO"));
  // Each filled field adds its own piece after the name: badge, code, comparison with the hour,
  // and "solo Uscite" for the letter U.
  sel.fs_dip_cod_st = QStringLiteral("0042");
  sel.Id_Op = QStringLiteral("PE");
  sel.Segno = QStringLiteral("=<");
  sel.Id_Ora = QStringLiteral("08:30");
  sel.T_EU = QStringLiteral("U");
  EXPECT_EQ(riga4(Timbrature_Per_Dipendente),
            QStringLiteral(
                "TIMBRATURE dal 01/03/2024 al 31/03/2024 di ROSSI MARIO Badge:0042 Cod.PE =< ore 08:30 solo "
                "Uscite"));
  // Kind 3: two blanks before "giorno".
  sel.T_EU.clear();
  // Code, sign and hour are still those of the previous title, but this kind writes "Cod.
  // Operazione: PE" where the other has "Cod.PE", and takes the day from the argument instead of
  // the two dates.
  EXPECT_EQ(riga4(Timbrature_Per_Giorno, QStringLiteral("MAR. 05/03/2024")),
            QStringLiteral("TIMBRATURE del  giorno MAR. 05/03/2024 Cod. Operazione: PE =< ore 08:30"));
  // Kind 4: calls, to mobiles; without a surname no name.
  sel.Id_Op.clear();
  // With the sign cleared the hour is no longer printed, although Id_Ora still holds 08:30. The
  // badge is still set too, but does not appear while no surname is given.
  sel.Segno.clear();
  sel.T_EU = QStringLiteral("T");
  sel.Solo_Da_Utente = true;
  sel.No_Prese_In_Carico = false;
  EXPECT_EQ(riga4(Note_Rettifiche),
            QStringLiteral(
                "REGISTRO DELLE TELEFONATE dal 01/03/2024 al 31/03/2024 solo telefonate verso cellulari"));
  // Solo_Da_Utente is still true from the calls, yet with N only the remark on notes not taken in
  // charge appears: the letter decides which box counts.
  sel.T_EU = QStringLiteral("N");
  sel.No_Prese_In_Carico = true;
  sel.Cod_In = QStringLiteral("ROSSI");
  EXPECT_EQ(riga4(Note_Rettifiche),
            QStringLiteral(
                "NOTE/RETTIFICHE/SEGNALAZIONI dal 01/03/2024 al 31/03/2024 di ROSSI MARIO Badge:0042 solo "
                "Note non prese in carico"));
  // An empty letter adds no remark, whatever the boxes.
  sel.T_EU.clear();
  EXPECT_EQ(
      riga4(Note_Rettifiche),
      QStringLiteral("NOTE/RETTIFICHE/SEGNALAZIONI dal 01/03/2024 al 31/03/2024 di ROSSI MARIO Badge:0042"));
}

TEST_F(Intestazioni, LeLargezzeELaCornice) {
  // Called for the lines it leaves in the state; the title it returns is not needed here.
  riga4(Riepilogo_Mensile);
  for (int i = 5; i <= 7; ++i) EXPECT_EQ(s.Righe_Intestazione[i].size(), 132) << i;
  EXPECT_EQ(s.Righe_Intestazione[1], QString(132, QLatin1Char('=')));
  EXPECT_EQ(s.Righe_Intestazione[2].size(), 132);
  EXPECT_TRUE(s.Righe_Intestazione[2].startsWith(QLatin1String("=== RMIC00100A - IC ")));
  EXPECT_TRUE(s.Righe_Intestazione[2].endsWith(QLatin1String("Foglio n. 0000 ===")));
  riga4(Note_Rettifiche);
  for (int i = 1; i <= 7; ++i)
    if (i != 4) {
      EXPECT_EQ(s.Righe_Intestazione[i].size(), 127) << i;
    }
  riga4(Timbrature_Per_Dipendente);
  for (int i = 1; i <= 7; ++i)
    if (i != 4) {
      EXPECT_EQ(s.Righe_Intestazione[i].size(), 80) << i;
    }
  EXPECT_EQ(
      s.Righe_Intestazione[6],
      QStringLiteral("|  DATA    |Entrata |*|Uscita  |*|Ore  |Caus.|Descrizione    |Mod.|Descrizione |"));
  EXPECT_EQ(
      s.Righe_Intestazione[7],
      QStringLiteral("|          |HH MM SS| |HH MM SS| |HH MM|Uscit|Uscita         |Orar|Entrata     |"));
  // The code and Stampa_Tutto are set before the call because the preparation of this kind reads
  // the selections; the expected columns are those of this combination.
  sel.Id_Op = QStringLiteral("PE");
  sel.Stampa_Tutto = true;
  riga4(Timbrature_Per_Giorno, QStringLiteral("MAR. 05/03/2024"));
  for (int i = 1; i <= 7; ++i)
    if (i != 4) {
      EXPECT_EQ(s.Righe_Intestazione[i].size(), 80) << i;
    }
  EXPECT_EQ(
      s.Righe_Intestazione[6],
      QStringLiteral("|COGNOME E NOME         |******* |*|Rientro |*|Ore  |Caus.|Descrizione    |Mod.|"));
  // Another separator between the columns of the punch listings only.
  s.Br = QStringLiteral("\t");
  riga4(Timbrature_Per_Dipendente);
  EXPECT_TRUE(s.Righe_Intestazione[5].startsWith(QLatin1Char('\t')));
  // The tab is still in Br, but the summary keeps its own bar.
  riga4(Riepilogo_Mensile);
  EXPECT_TRUE(s.Righe_Intestazione[5].startsWith(QLatin1Char('|')));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Intestazioni, ConUnaSedeSceltaLaScuolaDelleSediDeiModuli) {
  platform::db::Connessione& db = ambiente().connessione();
  // The school is found in two steps: the seat T001 gives the school's row, and its Z999 gives the
  // town and province. The expected frame joins type, name, town, province and code from both.
  db.execute(
      QStringLiteral("INSERT INTO tb_usr_comuni (fs_comuni_id, fs_comuni_desc, fs_comuni_pr) VALUES ('Z999', "
                     "'Roccaprova', 'RM')"));
  db.execute(
      QStringLiteral("INSERT INTO tb_usr_user (fs_user_id, fs_user_tipo, fs_user_nome, fs_user_com_id, "
                     "fs_user_cod_mec) VALUES ('T001', 'SM', 'Scuola di Prova', 'Z999', 'RMMM99900Z')"));
  s.m.Cod_Sede_Orari = QStringLiteral("T001");
  sel.Sede_Scelta = true;
  riga4(Riepilogo_Mensile);
  // The text ends at column 64, so the six blanks after it show that the line is filled up toward
  // the sheet number.
  EXPECT_EQ(s.Righe_Intestazione[2].left(70),
            QStringLiteral("=== SM - Scuola di Prova - Roccaprova (RM) - Cod.Mec.:RMMM99900Z      "));
  EXPECT_EQ(s.Righe_Intestazione[2].size(), 132);
  EXPECT_TRUE(host().messages().empty());
  // A long school text is cut to keep the line's width, a blank before the sheet number.
  sel.Sede_Scelta = false;
  // In 80 columns the opening "=== " takes 4 and " Foglio n. 0000 ===" takes 19, which leaves 57
  // of the 200 letters. With Sede_Scelta off the text comes from Cod_Mec_Scuola again, although
  // the seat is still set.
  shell::globali(ambiente()).Cod_Mec_Scuola = QString(200, QLatin1Char('X'));
  riga4(Timbrature_Per_Dipendente);
  EXPECT_EQ(s.Righe_Intestazione[2],
            QStringLiteral("=== ") + QString(57, QLatin1Char('X')) + QStringLiteral(" Foglio n. 0000 ==="));
}

}  // namespace
