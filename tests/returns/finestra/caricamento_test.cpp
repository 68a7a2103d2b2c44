// The window's load: controls, lists, widths and the year's parameters.

#include "prova_finestra.h"

#include "platform/db/connessione.h"
#include "shell/fine_programma.h"

namespace prova_finestra {

namespace {

// How a control looks: shown, usable, its value (check box 0/1, option 0/1; -1 for other kinds).
struct Stato {
  QString controllo;
  // Index within a control array, or -1 for a control that stands alone.
  int indice;
  bool visibile;
  bool abilitato;
  int valore;
};

// Finds the kind of control at run time. The -1 for kinds without a value keeps them apart from an
// unticked box or an option not chosen, which give 0.
int valoreDi(const platform::Control& c) {
  if (const auto* casella = dynamic_cast<const platform::CheckBox*>(&c)) return casella->value();
  if (const auto* opzione = dynamic_cast<const platform::OptionButton*>(&c)) return opzione->value() ? 1 : 0;
  return -1;
}

}  // namespace

class Caricamento : public ProvaFinestra {};

// Takes a picture of the window just after loading, before any click. A change to the load's
// defaults has to be matched in this table and in the single checks after it.
TEST_F(Caricamento, StatoDeiControlliDopoIlCaricamento) {
  QVSTDM10& f = apriConParametri();
  EXPECT_TRUE(host().messageTexts().isEmpty()) << host().messageTexts().join(QLatin1Char('|')).toStdString();
  ASSERT_TRUE(f.isLoaded());
  EXPECT_EQ(f.caption(), QStringLiteral("GENERAZIONE RILEVAZIONI MENSILI UniEmens - DMA - DM10"));
  const shell::Globali& g = shell::globali(ambiente());
  EXPECT_EQ(g.Cod_Area, QStringLiteral("RET"));
  EXPECT_EQ(g.Cod_Programma, QStringLiteral("403"));

  // Shown and usable are separate: UniEmens_Ind is hidden yet enabled and ticked. Tp_st 3 is the
  // chosen job and agrees with the Tipo_Rilevazione checked further down.
  const Stato attesi[] = {
      {"Mese_Sel", -1, true, true, -1},
      {"Tipo_Nomina_Sel", -1, true, true, -1},
      {"Tp_st", 0, true, true, 0},
      {"Tp_st", 3, true, true, 1},
      {"FrmTp_D", -1, true, true, -1},
      {"Tp_D", 0, true, true, 1},
      {"UniEmens_Ind", -1, false, true, 1},
      {"Ok_Cud", -1, true, false, 0},
      {"Da_Log", -1, true, false, 0},
      {"Riepilogo", -1, true, false, 0},
      {"dstampa", 0, true, true, 1},
      {"scegli", -1, true, true, -1},
      {"Sep_Campo", -1, true, false, -1},
      {"Frm_Ret", -1, true, false, -1},
      {"Tp_Var", 3, true, true, 0},
      {"Tp_Var", 4, true, true, 0},
      {"Cambia_Segno", -1, true, false, 0},
      {"Elimina", -1, true, true, 0},
      {"Azzera", -1, true, true, 1},
      {"Dma_Pregresse", -1, true, true, 0},
      {"Serv_Utente", -1, true, true, 0},
      {"VerContr", -1, true, true, 0},
      {"Chiedi_GG_Lavorati", -1, true, true, 0},
      {"Riga_Sep", -1, true, true, 0},
      {"Pilota", -1, true, true, 0},
      {"CmdOk", -1, true, false, -1},
      {"CmdExit", -1, true, true, -1},
      {"Altre_Sel4", -1, true, true, -1},
  };
  for (const Stato& s : attesi) {
    const platform::Control& c = f.control(s.controllo, s.indice);
    EXPECT_EQ(c.visible(), s.visibile) << c.displayName().toStdString();
    EXPECT_EQ(c.enabled(), s.abilitato) << c.displayName().toStdString();
    EXPECT_EQ(valoreDi(c), s.valore) << c.displayName().toStdString();
  }

  EXPECT_EQ(f.Anno_Sel.text(), QStringLiteral("2024"));
  EXPECT_EQ(f.Anno_Pre.text(), QStringLiteral("2024"));
  // Three different starting points: 0 is the blank entry, -1 is no entry at all although the list
  // has a blank one too, and 1 is the first real entry.
  EXPECT_EQ(f.Scuola_Sel.listIndex(), 0);
  EXPECT_EQ(f.Struttura_Sel.listIndex(), -1);
  EXPECT_EQ(f.Tipo_Nomina_Sel.listIndex(), 1);
  EXPECT_EQ(f.Lb_Tp_Nomina.caption(), QStringLiteral("Tipo Nomina solo per DMA-2"));
  EXPECT_TRUE(f.Cod_In.text().isEmpty());
  EXPECT_TRUE(f.Cod_Fi.text().isEmpty());
  EXPECT_EQ(f.Data_Stampa.text(), QStringLiteral("15/01/2025"));
  EXPECT_EQ(f.Lb_Data.caption(), QStringLiteral("Data Esecutività"));
  EXPECT_EQ(f.Label8.caption(), QStringLiteral("Mese di Liquidazione"));
  // The separator is kept as a character code: 124 is the vertical bar, the same character that Br
  // holds.
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_EQ(f.Tp_Var(0).caption(), QStringLiteral("1 - Integrazione di dati già comunicati"));
  EXPECT_EQ(f.Tp_Var(2).caption(),
            QStringLiteral("5 - Sostituzione periodi pregressi trasmessi in precedenza"));
  EXPECT_EQ(f.Elimina.caption(), QStringLiteral("Elimina Denuncia UniEMens-Dma"));
  EXPECT_EQ(f.Versione.caption(), QStringLiteral("Rev. 16"));
  EXPECT_FALSE(f.Nome_Stampante.caption().isEmpty());
  EXPECT_EQ(f.Tipo_Rilevazione, returns::monthly::Lavoro_UniEmens_Dma2);
  EXPECT_EQ(f.Br, QStringLiteral("|"));
  EXPECT_EQ(f.St_Totali, 1);
  EXPECT_EQ(f.LRecDma, 1900);
  EXPECT_EQ(f.LRecTmp, 10000);
  EXPECT_EQ(f.LRecTmp_Ems, 50);

  // The lists: a blank entry, then code - description.
  EXPECT_TRUE(f.Scuola_Sel.list(0).isEmpty());
  EXPECT_TRUE(f.Scuola_Sel.list(1).startsWith(QLatin1String("0001 - ")));
  EXPECT_TRUE(f.Struttura_Sel.list(0).isEmpty());
  EXPECT_TRUE(f.Struttura_Sel.list(1).endsWith(QLatin1String(" - STIPENDIO TEMPO INDETERMINATO")));
  EXPECT_TRUE(f.Tipo_Nomina_Sel.list(0).isEmpty());
  EXPECT_TRUE(voci(f.Tipo_Nomina_Sel).contains(QStringLiteral("R01 - Contratto a tempo indeterminato")));
  // Ten characters for each institute, with no place for the blank entry; hence the count less
  // one.
  EXPECT_EQ(f.Valore_Lista.size(), 10 * (f.Scuola_Sel.listCount() - 1));
}

TEST_F(Caricamento, LarghezzeIncorporateDelTabulato) {
  QVSTDM10& f = apriConParametri();
  const auto& l = f.Arrays.Lunghezze;
  // Days, weeks and hours (codes 7 to 9) hold their totals in five characters.
  const int area1[] = {4,  30, 1, 1,  20, 2,  3, 5,  5,  5,  3,  3,  2,  10, 10, 10, 10, 10, 5,  10,
                       10, 10, 5, 10, 10, 10, 2, 30, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 16, 0};
  for (int i = 0; i < 40; ++i) EXPECT_EQ(l.Lunghezze_Area_1[std::size_t(i)], area1[i]) << i;
  const int area2[] = {10, 6, 7, 6, 7, 7, 9, 4, 10, 10};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(l.Lunghezze_Area_2[std::size_t(i)], area2[i]) << i;
  const int area3[] = {20, 10, 6, 10, 10, 9, 10, 20, 10, 5, 10, 10, 10, 10, 4};
  for (int i = 0; i < 15; ++i) EXPECT_EQ(l.Lunghezze_Area_3[std::size_t(i)], area3[i]) << i;
  const int area4[] = {5, 5, 2, 6, 30, 30, 10, 10, 10, 10};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(l.Lunghezze_Area_4[std::size_t(i)], area4[i]) << i;
  // The field codes are written two digits each, in printing order: 01, 02, 06, 03, 04, 05.
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[5], QStringLiteral("010206030405"));
  EXPECT_EQ(f.Lunghezze_Campi_Aree[5], QStringLiteral("032901020785"));
}

TEST_F(Caricamento, MesiProposti) {
  struct Caso {
    QDate giorno;
    QString mese;
    QString precedente;
  };
  // The month proposed is the one before the current day's, and the earlier one is the month
  // before that: 30 April gives March and February. January is the exception: it proposes itself
  // with December, so it gives the same pair as February.
  const Caso casi[] = {
      {QDate(2025, 1, 10), QStringLiteral("GENNAIO"), QStringLiteral("DICEMBRE")},
      {QDate(2025, 2, 28), QStringLiteral("GENNAIO"), QStringLiteral("DICEMBRE")},
      {QDate(2025, 3, 1), QStringLiteral("FEBBRAIO"), QStringLiteral("GENNAIO")},
      {QDate(2025, 4, 30), QStringLiteral("MARZO"), QStringLiteral("FEBBRAIO")},
      {QDate(2024, 12, 31), QStringLiteral("NOVEMBRE"), QStringLiteral("OTTOBRE")},
  };
  // Written once, before the first opening, because a load without the year's parameters would
  // show the dialog and end the program.
  scriviParametri(2024);
  for (const Caso& c : casi) {
    // Set before opening, since the months are worked out during the load.
    impostaGiorno(c.giorno);
    QVSTDM10& f = apri();
    EXPECT_EQ(voci(f.Mese_Sel), returns::monthly::Nomi_Mesi());
    EXPECT_EQ(voci(f.Mese_Pre), returns::monthly::Nomi_Mesi());
    EXPECT_EQ(f.Mese_Sel.text(), c.mese) << c.giorno.toString().toStdString();
    EXPECT_EQ(f.Mese_Pre.text(), c.precedente) << c.giorno.toString().toStdString();
    // Each case needs a new load; a window left open would keep the months of the day before.
    host().closeForm(f);
  }
}

TEST_F(Caricamento, NomiDeiMesiPerNumero) {
  QVSTDM10& f = apriConParametri();
  for (int id = 1; id <= 12; ++id) {
    // A name that is no month, so a call that wrote nothing would be noticed.
    QString nome = QStringLiteral("x");
    f.Leggi_Mesi(id, nome);
    EXPECT_EQ(nome, returns::monthly::Nomi_Mesi().at(id - 1));
  }
  // Numbers outside 1 to 12 leave the caller's string untouched, with no error and no blank.
  for (const int id : {-1, 13, 99}) {
    QString nome = QStringLiteral("invariato");
    f.Leggi_Mesi(id, nome);
    EXPECT_EQ(nome, QStringLiteral("invariato")) << id;
  }
}

TEST_F(Caricamento, AnnoSenzaParametriMostraIlDialogoEPoiNonApre) {
  // Part of the text is enough to match the answer to its message; the whole text is compared
  // below.
  host().answerMessage(mb::Ok, QStringLiteral("I parametri dell'anno 2024 non sono stati impostati"));
  // The load offers the dialog once, tells the user that the year still has no parameters, and
  // then leaves by this exception, so no window of that name is found open.
  EXPECT_THROW(apri(), shell::Fine_Programma);
  EXPECT_EQ(anniDialogo, QList<int>{2024});
  EXPECT_EQ(modiDialogo, QList<int>{0});
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().at(0).text,
            QStringLiteral("I parametri dell'anno 2024 non sono stati impostati. Impossibile continuare."));
  EXPECT_EQ(host().messages().at(0).style, mb::Information);
  EXPECT_EQ(host().messages().at(0).title,
            QStringLiteral("GENERAZIONE RILEVAZIONI MENSILI UniEmens - DMA - DM10"));
  EXPECT_EQ(host().findOpenForm(QStringLiteral("QVSTDM10")), nullptr);
}

TEST_F(Caricamento, IlDialogoCheScriveIParametriApreLaFinestra) {
  // Has the dialog write the parameters, after which the load reads them again and goes on: no
  // message, and nothing thrown.
  scriveDialogo = kGenerali;
  QVSTDM10& f = apri();
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(anniDialogo, QList<int>{2024});
  EXPECT_EQ(f.Variabili.Codici_Generali[1], QStringLiteral("000123"));
}

TEST_F(Caricamento, IstitutiLista10CaratteriEScuolaPrincipale) {
  // This institute has its code only in fs_user_cod_mecd. The code enters Valore_Lista, but the
  // entry in the visible list, which shows fs_user_cod_mec, ends with nothing after the last dash.
  ambiente().connessione().execute(
      QStringLiteral("INSERT INTO tb_usr_user (fs_user_id, fs_user_tipo, fs_user_nome, fs_user_cod_mec, "
                     "fs_user_cod_mecd, fs_user_cod_fis) VALUES ('0009', 'SEDE', 'PLESSO NUOVO', NULL, "
                     "'PGEE00099X', NULL)"));
  // A code of eight characters and a tax code with blanks around it, to check the padding and the
  // trimming.
  ambiente().connessione().execute(QStringLiteral(
      "INSERT INTO tb_usr_user (fs_user_id, fs_user_tipo, fs_user_nome, fs_user_cod_mec, "
      "fs_user_cod_fis) VALUES ('0010', 'IC', 'ISTITUTO PRINCIPALE', 'PGIC0010', ' 94000010548 ')"));
  // Text left in the shared variable must not reach the window's own list, whose length would then
  // no longer be ten for each institute.
  shell::globali(ambiente()).Valore_Lista = QStringLiteral("RESIDUO DI UN ALTRO DIALOGO");
  QVSTDM10& f = apriConParametri(2024);
  const int n = f.Scuola_Sel.listCount() - 1;
  EXPECT_EQ(f.Valore_Lista.size(), 10 * n);
  EXPECT_TRUE(f.Valore_Lista.contains(QStringLiteral("PGEE00099X")));
  // The code is padded on the left to ten characters, two blanks before the eight of PGIC0010,
  // which keeps every institute's code at a fixed place.
  EXPECT_TRUE(f.Valore_Lista.endsWith(QStringLiteral("  PGIC0010")));
  EXPECT_TRUE(voci(f.Scuola_Sel).contains(QStringLiteral("0009 - SEDE - PLESSO NUOVO - ")));
  EXPECT_TRUE(voci(f.Scuola_Sel).contains(QStringLiteral("0010 - IC - ISTITUTO PRINCIPALE - PGIC0010")));
  // Kept to show later that naming another principal institute changes the window's copy and not
  // the shared value.
  const QString cfAvvio = shell::globali(ambiente()).Cod_Fis_Scuola;
  host().closeForm(f);

  // Institute 0010 named as principal in the parameters: the headers name it; start-up's own
  // values stay.
  scriviParametri(2024, QStringLiteral("0010      000123    0002      000456"));
  QVSTDM10& g = apri();
  EXPECT_EQ(g.Cod_Fis_Scuola, QStringLiteral("94000010548"));
  EXPECT_EQ(g.Cod_Mec_Scuola, QStringLiteral("PGIC0010 - IC"));
  EXPECT_EQ(shell::globali(ambiente()).Cod_Fis_Scuola, cfAvvio);
}

TEST_F(Caricamento, LeggeIFestivi) {
  // Clears the holidays already in the table, so that exactly the two below are counted.
  ambiente().connessione().execute(QStringLiteral("DELETE FROM tb_usr_holiday"));
  ambiente().connessione().execute(QStringLiteral(
      "INSERT INTO tb_usr_holiday (fs_hday_id, fs_hday_giorno, fs_hday_mese) VALUES ('0002', '25', '12'), "
      "('0001', '1', '5')"));
  QVSTDM10& f = apriConParametri();
  ASSERT_TRUE(f.isLoaded());
  ASSERT_EQ(f.Festivi.size(), 2);
  // Inserted second but expected first: the holidays come in order of id. Day and month are
  // inserted as text and held as numbers.
  EXPECT_EQ(f.Festivi[0].Id, QStringLiteral("0001"));
  EXPECT_EQ(f.Festivi[0].Giorno, 1);
  EXPECT_EQ(f.Festivi[0].Mese, 5);
  EXPECT_EQ(f.Festivi[1].Giorno, 25);
  EXPECT_EQ(f.Festivi[1].Mese, 12);
}

}  // namespace prova_finestra
