// The window: its load, the year's parameters, the checks of "&OK" and the past period.

#include "prova_dma.h"

#include "returns/accessori/file_dma.h"
#include "shell/fine_programma.h"

#include <QTemporaryDir>

#include <functional>

namespace prova_dma {

namespace {

// Gives the entries of a list as strings, in their order, so that a test can look for one without
// knowing its position.
QStringList voci(const platform::ComboBox& lista) {
  QStringList v;
  for (int i = 0; i < lista.listCount(); ++i) v << lista.list(i);
  return v;
}

}  // namespace

using Finestra = ProvaDma;

TEST_F(Finestra, CaricamentoListeMesiEStampante) {
  QVST_DMA& f = apri();
  EXPECT_EQ(f.caption(), QStringLiteral("GENERAZIONE RILEVAZIONE DMA DA COMPENSI ACCESSORI"));
  EXPECT_EQ(f.Anno_Sel.text(), QStringLiteral("2012"));
  EXPECT_EQ(f.Anno_Pre.text(), QStringLiteral("2012"));
  // The month before the current one (April): March; the past month on its blank entry.
  EXPECT_EQ(f.Mese_Sel.text(), QStringLiteral("MARZO"));
  EXPECT_EQ(f.Mese_Sel.listCount(), 12);
  EXPECT_FALSE(f.Mese_Sel.editable());
  // Twelve months and a blank entry at position 12. The blank is the starting choice and means the
  // whole past year.
  EXPECT_EQ(f.Mese_Pre.listCount(), 13);
  EXPECT_EQ(f.Mese_Pre.listIndex(), 12);
  EXPECT_TRUE(f.Tp_st(3).value());
  EXPECT_TRUE(f.Dma_Pregresse.visible());
  EXPECT_TRUE(f.Frm_Ret.visible());
  EXPECT_FALSE(f.Frm_Ret.enabled());
  EXPECT_TRUE(f.dstampa(0).value());
  // 124 is the code of "|", the separator used when none is chosen. The box shows the code rather
  // than the character and is disabled because the device at the start is the printer.
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_FALSE(f.Sep_Campo.enabled());
  EXPECT_EQ(f.Lb_Data.caption(), QStringLiteral("Data Esecutività"));
  EXPECT_EQ(f.Versione.caption(), QStringLiteral("Rev. 02"));
  EXPECT_FALSE(f.Nome_Stampante.caption().isEmpty());
  // Each of these lists opens on a blank first entry, which sets no limit; the real entries follow
  // from position 1.
  for (const platform::ComboBox* lista : {&f.Scuola_Sel, &f.Struttura_Sel, &f.Tipo_Nomina_Sel}) {
    EXPECT_EQ(lista->listIndex(), 0);
    EXPECT_TRUE(lista->list(0).isEmpty());
  }
  EXPECT_TRUE(voci(f.Scuola_Sel).contains(
      QStringLiteral("0001 - ISTITUTO COMPRENSIVO - I.C. PERUGIA 12 \"G. PASCOLI\" - PGIC81200X")));
  EXPECT_TRUE(voci(f.Struttura_Sel).contains(QStringLiteral("A006 - COMPENSI ACCESSORI")));
  EXPECT_EQ(f.Testo_Appoggio.left(10), QStringLiteral("PGIC81200X"));
  EXPECT_EQ(f.Cod_Fis_Scuola, QStringLiteral("94152430547"));
  EXPECT_EQ(f.Cod_Mec_Scuola, QStringLiteral("PGIC81200X - ISTITUTO COMPRENSIVO"));
  EXPECT_TRUE(anniDialogo.isEmpty());
  // The month before in January is January itself.
  host().closeForm(f);
  impostaGiorno(QDate(2012, 1, 10));
  EXPECT_EQ(apri().Mese_Sel.text(), QStringLiteral("GENNAIO"));
}

TEST_F(Finestra, PassatoESeparatore) {
  QVST_DMA& f = apri();
  // The same click turns the past period on and, the second time, off. While it is on, the month
  // of liquidation is locked; both states are checked because leaving the past period must give
  // the month back.
  ASSERT_TRUE(f.Dma_Pregresse.click());
  EXPECT_TRUE(f.Frm_Ret.enabled());
  EXPECT_TRUE(f.Tp_Var(2).value());
  EXPECT_FALSE(f.Mese_Sel.enabled());
  ASSERT_TRUE(f.Dma_Pregresse.click());
  EXPECT_FALSE(f.Frm_Ret.enabled());
  EXPECT_TRUE(f.Mese_Sel.enabled());

  // The device: the separator box only for the file.
  ASSERT_TRUE(f.dstampa(2).click());
  EXPECT_TRUE(f.Sep_Campo.enabled());
  EXPECT_FALSE(f.scegli.enabled());
  struct Caso {
    QString testo;
    bool ammesso;
    QString br;
  };
  // The box takes a character code: 9 is the TAB and 59 the semicolon. An empty box is accepted
  // and means "|". The refused values are 0, 256, which doesn't fit in one byte, and 13, the
  // carriage return, which would break the lines of the file.
  const Caso casi[] = {{QStringLiteral("9"), true, QStringLiteral("\t")},
                       {QString(), true, QStringLiteral("|")},
                       {QStringLiteral("59"), true, QStringLiteral(";")},
                       {QStringLiteral("256"), false, {}},
                       {QStringLiteral("13"), false, {}},
                       {QStringLiteral("0"), false, {}},
                       {QStringLiteral("124"), true, QStringLiteral("|")}};
  for (const Caso& c : casi) {
    // The check runs when the focus leaves the box, so the box must have it before the text is
    // changed.
    ASSERT_TRUE(f.Sep_Campo.focus());
    f.Sep_Campo.setText(c.testo);
    if (!c.ammesso) host().answerMessage(mb::Ok, QStringLiteral("Valore non ammesso."));
    // A refused value must leave the separator in use as it was, so it is noted before the focus
    // moves.
    const QString prima = f.Br;
    // The result of this focus isn't asserted: after a refused value the focus goes back to the
    // separator box, as the test then checks.
    f.Cod_In.focus();
    if (c.ammesso) {
      EXPECT_EQ(f.Br, c.br) << c.testo.toStdString();
    } else {
      EXPECT_EQ(f.Br, prima);
      EXPECT_EQ(host().messages().back().style, mb::Exclamation);
      EXPECT_EQ(host().messages().back().title, QStringLiteral("Errore"));
      EXPECT_EQ(f.focused(), &f.Sep_Campo);
    }
  }
  ASSERT_TRUE(f.dstampa(1).click());
  EXPECT_FALSE(f.Sep_Campo.enabled());
  EXPECT_FALSE(f.scegli.enabled());
  // The choice of the printer is open with the printer as device and locked for the preview and
  // the text file.
  ASSERT_TRUE(f.dstampa(0).click());
  EXPECT_TRUE(f.scegli.enabled());
}

TEST_F(Finestra, AnnoPrecedente) {
  QVST_DMA& f = apri();
  ASSERT_TRUE(f.Dma_Pregresse.click());
  struct Caso {
    QString anno;
    QString messaggio;
  };
  // The accepted years run from 2001 to the current one, 2012 here. The cases take the first year
  // outside at each end, the lower limit itself and a year in between.
  const Caso casi[] = {{QStringLiteral("2000"), QStringLiteral("L'anno scelto non può essere precedente al 2001")},
                       {QStringLiteral("2013"),
                        QStringLiteral("L'anno scelto non può essere superiore all'anno corrente")},
                       {QStringLiteral("2001"), {}},
                       {QStringLiteral("2011"), {}}};
  for (const Caso& c : casi) {
    ASSERT_TRUE(f.Anno_Pre.focus());
    f.Anno_Pre.setText(c.anno);
    if (!c.messaggio.isEmpty()) host().answerMessage(mb::Ok, c.messaggio);
    // The number of messages is noted before leaving the box, so that an accepted year can be
    // shown to raise none.
    const std::size_t prima = host().messages().size();
    f.Cod_In.focus();
    if (c.messaggio.isEmpty()) {
      EXPECT_EQ(host().messages().size(), prima);
    } else {
      EXPECT_EQ(host().messages().back().text, c.messaggio);
      EXPECT_EQ(host().messages().back().style, mb::Information);
      EXPECT_EQ(host().messages().back().title, f.caption());
      EXPECT_EQ(f.focused(), &f.Anno_Pre);
    }
  }
}

TEST_F(Finestra, ParametriDellAnno) {
  QVST_DMA& f = apri();
  const QString s = returns::Sezione_Dm10(2012);
  // The values written back when empty.
  EXPECT_EQ(leggi(s, returns::Chiave_Tipo_Contribuzione), QStringLiteral("71"));
  EXPECT_EQ(leggi(s, returns::Chiave_Si_Ret_Eff), QStringLiteral("1"));
  // The stored string holds codes in columns of ten characters, filled with blanks, which the
  // reading trims. The fifth entry is the folder of the generated files and comes from its own
  // key.
  EXPECT_EQ(f.Cod_Parametri,
            (std::array<QString, 5>{QStringLiteral("0001"), QStringLiteral("000123"), QStringLiteral("0002"),
                                    QStringLiteral("000456"), QStringLiteral("C:\\EXPORT\\")}));
  EXPECT_EQ(f.Posizioni_Inps[0][1], QStringLiteral("5501"));
  EXPECT_EQ(f.Posizioni_Inps[1][0], QStringLiteral("9876543210"));
  EXPECT_EQ(f.Posizioni_Inps[1][3], QStringLiteral("CA00000000000002"));
  EXPECT_EQ(f.Codice_Ateco, QStringLiteral("853100"));
  EXPECT_EQ(f.Cf_Brondal, QStringLiteral("01234567897"));
  EXPECT_EQ(f.Par_Dialogo, 2012);
  // Stored values stay.
  scrivi(s, returns::Chiave_Tipo_Contribuzione, QStringLiteral("72"));
  scrivi(s, returns::Chiave_Si_Ret_Eff, QStringLiteral("0"));
  ASSERT_TRUE(f.leggi_Parametri_Area(QStringLiteral("2012")));
  EXPECT_EQ(leggi(s, returns::Chiave_Tipo_Contribuzione), QStringLiteral("72"));
  EXPECT_EQ(leggi(s, returns::Chiave_Si_Ret_Eff), QStringLiteral("0"));

  // Strutture_Su_V1: 40 characters and zeros; 200 cut to 160.
  const QString a = QStringLiteral("A001A002") + QString(32, QLatin1Char('0'));
  scrivi(s, returns::Chiave_Strutture_Su_V1, a);
  ASSERT_TRUE(f.leggi_Parametri_Area(QStringLiteral("2012")));
  EXPECT_EQ(f.Str_Su_V1, a + QString(40, QLatin1Char('0')));
  QString lungo;
  // Fifty codes of four characters, B000 to B049, make 200 characters. Of the four blocks of 40
  // that remain after the cut to 160, the first and the third are kept: codes B000 to B009 and
  // B020 to B029.
  for (int i = 0; i < 50; ++i) lungo += QStringLiteral("B%1").arg(i, 3, 10, QLatin1Char('0'));
  scrivi(s, returns::Chiave_Strutture_Su_V1, lungo);
  ASSERT_TRUE(f.leggi_Parametri_Area(QStringLiteral("2012")));
  EXPECT_EQ(f.Str_Su_V1, lungo.mid(0, 40) + lungo.mid(80, 40));

  // A Parametri_ of 25 characters: three codes, the third from characters 21-25, no fourth; an
  // office written with two characters keeps its blanks.
  scrivi(s, returns::Chiave_Parametri, QStringLiteral("0001      000123    00002"));
  // Ten characters of position and then the office, which should take four: the two missing ones
  // come back as blanks.
  scrivi(s, returns::Chiave_Comp_Ordin, QStringLiteral("123456789055"));
  ASSERT_TRUE(f.leggi_Parametri_Area(QStringLiteral("2012")));
  EXPECT_EQ(f.Cod_Parametri[2], QStringLiteral("00002"));
  EXPECT_TRUE(f.Cod_Parametri[3].isEmpty());
  EXPECT_EQ(f.Posizioni_Inps[0][1], QStringLiteral("55  "));

  // The days of the months.
  f.Crea_Tot_Giorni_Mesi(QStringLiteral("2012"));
  // The array is read by month number, so February is entry 2. The leap year 2012 gives it 29
  // days; a call for another year overwrites the values.
  EXPECT_EQ(f.Giorni_Mesi[2], 29);
  EXPECT_EQ(f.Giorni_Mesi[4], 30);
  EXPECT_EQ(f.Giorni_Mesi[12], 31);
  f.Crea_Tot_Giorni_Mesi(QStringLiteral("2013"));
  EXPECT_EQ(f.Giorni_Mesi[2], 28);
}

TEST_F(Finestra, AnnoSenzaParametri) {
  // A year without "Parametri_": the dialog once, then the message, and the window does not open.
  annoArea(2014);
  host().answerMessage(mb::Ok, QStringLiteral("I parametri dell'anno 2014 non sono stati impostati. Impossibile "
                                              "continuare."));
  // Loading ends with this exception when the parameters are still missing after the dialog. The
  // test checks that no half-opened window stays registered with the host.
  EXPECT_THROW(apri(), shell::Fine_Programma);
  EXPECT_EQ(anniDialogo, QList<int>{2014});
  EXPECT_EQ(host().findOpenForm(QStringLiteral("QVST_DMA")), nullptr);
  EXPECT_EQ(host().messages().back().style, mb::Information);
  // A dialog that saves them: the window opens.
  annoArea(2015);
  scriveDialogo = true;
  apri();
  EXPECT_NE(host().findOpenForm(QStringLiteral("QVST_DMA")), nullptr);
}

TEST_F(Finestra, NuovoAnnoSenzaParametriRiprendeIlSuo) {
  QVST_DMA& f = apri();
  ASSERT_TRUE(f.Anno_Sel.focus());
  // Typing the year does nothing yet; the parameters are read when the focus leaves the box, two
  // statements further on. That is why the answer is queued in between.
  f.Anno_Sel.setText(QStringLiteral("2016"));
  host().answerMessage(mb::Ok, QStringLiteral("I parametri dell'anno 2016"));
  ASSERT_TRUE(f.Cod_In.focus());
  EXPECT_EQ(anniDialogo, QList<int>{2016});
  // The year goes back to the last one that had parameters, so that what the window shows and the
  // parameters it holds belong to the same year.
  EXPECT_EQ(f.Anno_Sel.text(), QStringLiteral("2012"));
  EXPECT_EQ(f.Par_Dialogo, 2012);
  // "&Parametri" cancelled: nothing changes, no loop.
  ASSERT_TRUE(f.Altre_Sel4.click());
  // The list keeps the years of the dialogs in order. The second one was opened for 2012, which
  // shows that the refused 2016 left no trace in the window.
  EXPECT_EQ(anniDialogo, (QList<int>{2016, 2012}));
  EXPECT_EQ(f.Cod_Parametri[0], QStringLiteral("0001"));
}

// ---- The checks of "&OK" ------------------------------------------------------------------------

struct Controllo {
  // One row of the table: `prepara` spoils one thing after the window has opened, and the other
  // fields say what the click on "&OK" must then show. `messaggio` may be a part of the text,
  // `titoloForm` tells whether the title is the window's caption, and `focus` is the name of the
  // control that must end up with the focus.
  const char* nome;
  std::function<void(ProvaDma&, QVST_DMA&)> prepara;
  QString messaggio;
  int stile;
  bool titoloForm;
  QString focus;
};

// GoogleTest finds this function by the type of its argument, so it must stay in the namespace of
// Controllo. With it a failing case is listed by its name instead of by the bytes of the struct.
void PrintTo(const Controllo& c, std::ostream* os) {
  *os << c.nome;
}

// The functions of the table aren't members of the fixture and couldn't call its protected
// helpers; the using declarations make those two public.
class ControlliOk : public ProvaDma, public ::testing::WithParamInterface<Controllo> {
 public:
  // Exposed to the cases of the table.
  using ProvaDma::esegui;
  using ProvaDma::scrivi;
};

void parametri(ProvaDma& t, QVST_DMA& f, const QString& chiave, const QString& valore) {
  // The cast is valid because the one test that uses the table passes itself, and it is a
  // ControlliOk. Calling this with another fixture would be undefined behaviour.
  static_cast<ControlliOk&>(t).scrivi(returns::Sezione_Dm10(2012), chiave, valore);
  // The window keeps the parameters it read while loading, so a changed key has no effect until
  // they are read again.
  ASSERT_TRUE(f.leggi_Parametri_Area(QStringLiteral("2012")));
}
void sql(ProvaDma& t, const QString& testo) {
  // Nothing is read again after this change, unlike in `parametri`: these cases rely on the checks
  // reading the tables at the moment of the click.
  static_cast<ControlliOk&>(t).esegui(testo);
}

// Must stay above the table, which uses it while it is being built: objects of one source file are
// initialised in the order of their definitions.
const QString critico = QStringLiteral(". Impossibile Continuare.");

const std::vector<Controllo> kControlli = {
      {"1 cognomi", [](ProvaDma&, QVST_DMA& f) {
         // The comparison is between the plain texts, and "RO" sorts before "ROSSI". It is refused
         // although, as a final prefix in the filter, it would take in that surname.
         f.Cod_In.setText(QStringLiteral("ROSSI"));
         f.Cod_Fi.setText(QStringLiteral("RO"));
       },
       QStringLiteral("Il Cognome Finale deve essere maggiore del Cognome Iniziale"), mb::Information, true,
       QStringLiteral("Cod_In")},
      {"2 cartella", [](ProvaDma& t, QVST_DMA& f) {
         parametri(t, f, returns::Chiave_Path_Files, QStringLiteral("C:\\MANCA\\EXPORT\\"));
       },
       QStringLiteral("Il percorso indicato in parametri <PATH FILE GENERATI> non è corretto o non esiste. Impossibile "
                      "continuare."),
       mb::Information, true, QStringLiteral("Altre_Sel4")},
      {"3 istituto", [](ProvaDma& t, QVST_DMA& f) {
         // The string keeps its columns of ten characters, so just the first code changes. Four
         // zeros count as no code.
         parametri(t, f, returns::Chiave_Parametri, QStringLiteral("0000      000123    0002      000456"));
       },
       QStringLiteral("Attenzione, non esiste il codice dell'ambiente di Lavoro Principale. Impossibile Continuare."),
       mb::Critical, false, QStringLiteral("Altre_Sel4")},
      {"4 cf di 16", [](ProvaDma& t, QVST_DMA&) {
         // A code of 16 characters belongs to a person, and the institute needs one of 11 digits.
         // Case 9 is the reverse: there the head of the institute is given the 11 digits.
         sql(t, QStringLiteral("UPDATE tb_usr_user SET fs_user_cod_fis = 'RSSMRA70A01G478Z' WHERE fs_user_id = '0001'"));
       },
       QStringLiteral("Attenzione, non esiste il codice fiscale sull'ambiente di Lavoro <0001>") + critico,
       mb::Critical, false, QStringLiteral("Altre_Sel4")},
      {"5 cap", [](ProvaDma& t, QVST_DMA&) {
         // Two blanks are enough to show that the value is trimmed before it is judged missing.
         sql(t, QStringLiteral("UPDATE tb_usr_user SET fs_user_cap = '  ' WHERE fs_user_id = '0001'"));
       },
       QStringLiteral("Attenzione, non esiste il C.A.P. del Comune sull'ambiente di Lavoro <0001>") + critico,
       mb::Critical, false, QStringLiteral("Altre_Sel4")},
      {"6 telefono", [](ProvaDma& t, QVST_DMA&) {
         sql(t, QStringLiteral("UPDATE tb_usr_user SET fs_user_tel = '' WHERE fs_user_id = '0001'"));
       },
       QStringLiteral("Attenzione, non esiste il Telefono sull'ambiente di Lavoro <0001>") + critico, mb::Critical,
       false, QStringLiteral("Altre_Sel4")},
      {"7 ateco", [](ProvaDma& t, QVST_DMA& f) { parametri(t, f, returns::Chiave_Codice_Ateco, QStringLiteral("0")); },
       QStringLiteral("Attenzione, non esiste il codice Ateco in Parametri. Impossibile Continuare."), mb::Critical,
       false, QStringLiteral("Altre_Sel4")},
      {"8 capo", [](ProvaDma& t, QVST_DMA& f) {
         // The second column holds the head's code. Its "0" is filled with blanks to ten
         // characters, so the codes after it keep their places.
         parametri(t, f, returns::Chiave_Parametri, QStringLiteral("0001      0         0002      000456"));
       },
       QStringLiteral("Attenzione, non esiste il codice del Capo di Istituto in Parametri. Impossibile Continuare."),
       mb::Critical, false, QStringLiteral("Altre_Sel4")},
      {"9 cf capo", [](ProvaDma& t, QVST_DMA&) {
         sql(t, QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_cod_fisc = '94152430547' WHERE fs_dip_id = '000123'"));
       },
       QStringLiteral("Attenzione, non esiste il codice fiscale del Rappresentante Firmatario che sottoscrive le "
                      "Denunce <000123>") +
           critico,
       mb::Critical, false, QStringLiteral("Altre_Sel4")},
      {"10 mittente", [](ProvaDma& t, QVST_DMA& f) {
         parametri(t, f, returns::Chiave_Parametri, QStringLiteral("0001      000123    0002      0"));
       },
       QStringLiteral("Attenzione, non esiste il codice del Soggetto Abilitato alla trasmissione delle denunce "
                      "UniEmensInd in Parametri. Impossibile Continuare."),
       mb::Critical, false, QStringLiteral("Altre_Sel4")},
      {"11 cf mittente", [](ProvaDma& t, QVST_DMA&) {
         // Fifteen characters, one short of a personal code: the length is checked, not just the
         // presence.
         sql(t, QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_cod_fisc = 'NVIMRC70A01G478' WHERE fs_dip_id = '000456'"));
       },
       QStringLiteral("Attenzione, non esiste il codice fiscale del Soggetto Abilitato alla trasmissione è errato "
                      "<000456>") +
           critico,
       mb::Critical, false, QStringLiteral("Altre_Sel4")},
      {"12 inpdap", [](ProvaDma& t, QVST_DMA&) {
         // The reader doesn't fill a short code, so the four characters reach the check and are
         // refused. The focus goes to the exit button because, as the message says, this value is
         // corrected in another area and not in this window's parameters.
         sql(t, QStringLiteral("UPDATE tb_sti_par_ist SET fs_pist_inpdap = '1234' WHERE fs_pist_user_id = '0001'"));
       },
       QStringLiteral("Attenzione, il codice Inpdap non esiste o è errato.(da Area Retribuzioni di Voved, Menu File, "
                      "Tabelle, Parametri di istituto). Impossibile Continuare."),
       mb::Critical, false, QStringLiteral("CmdExit")},
      {"13 sede", [](ProvaDma& t, QVST_DMA& f) {
         // The ten characters of the position alone: the office that should follow them is
         // missing.
         parametri(t, f, returns::Chiave_Comp_Ordin, QStringLiteral("1234567890"));
       },
       QStringLiteral("Il codice della sede competente Inps è mancante o è errato. Impossibile proseguire"),
       mb::Information, true, QStringLiteral("Altre_Sel4")},
      {"produttore vuoto", [](ProvaDma& t, QVST_DMA& f) {
         // This key sits in the general section and not in the year's, so it is written directly,
         // and the parameters are then read again.
         static_cast<ControlliOk&>(t).scrivi(QStringLiteral("AMBIENTE"), QStringLiteral("Cf_Brondal"), QString());
         ASSERT_TRUE(f.leggi_Parametri_Area(QStringLiteral("2012")));
       },
       QStringLiteral("Attenzione, non esiste il codice fiscale del produttore del software (Cf_Brondal in AMBIENTE "
                      "di BrondalReport.ini). Impossibile Continuare."),
       mb::Critical, false, QStringLiteral("Altre_Sel4")},
      {"produttore corto", [](ProvaDma& t, QVST_DMA& f) {
         // Ten digits, one fewer than the valid value. The text differs from the empty case just
         // in what precedes the check, and the same message is expected.
         static_cast<ControlliOk&>(t).scrivi(QStringLiteral("AMBIENTE"), QStringLiteral("Cf_Brondal"), QStringLiteral("0123456789"));
         ASSERT_TRUE(f.leggi_Parametri_Area(QStringLiteral("2012")));
       },
       QStringLiteral("Attenzione, non esiste il codice fiscale del produttore del software"), mb::Critical, false,
       QStringLiteral("Altre_Sel4")},
      {"14 vocabolario", [](ProvaDma&, QVST_DMA& f) {
         // Static, so that the folder outlives this function: the click that looks for the
         // vocabulary comes after it has returned. The path needs its closing slash because file
         // names are added straight after it.
         static QTemporaryDir vuota;
         shell::globali(f.ambiente()).Path_Programma = vuota.path() + QLatin1Char('/');
       },
       QStringLiteral("Non esiste il file delle "), mb::Information, true, QStringLiteral("Tp_st")},
      {"15 mese pregresso", [](ProvaDma&, QVST_DMA& f) {
         ASSERT_TRUE(f.Dma_Pregresse.click());
         // Position 2 is March 2012, the same month as the liquidation, and so the nearest one
         // that must be refused.
         ASSERT_TRUE(f.Mese_Pre.choose(2));
       },
       QStringLiteral("Attenzione! Il <Mese Precedente da Rilevare> non può essere maggiore o uguale al <Mese di "
                      "Liquidazione>."),
       mb::Information, true, QStringLiteral("Dma_Pregresse")},
      {"16 non confermato", [](ProvaDma&, QVST_DMA& f) {
         ASSERT_TRUE(f.Dma_Pregresse.click());
         // February is the latest month accepted, so the run gets as far as the question.
         // Answering No must leave everything unwritten and the focus on the button.
         ASSERT_TRUE(f.Mese_Pre.choose(1));
       },
       QStringLiteral("Confermi ?"), mb::YesNo, false, QStringLiteral("CmdOk")},
};

TEST_P(ControlliOk, MessaggioIconaEFocus) {
  const Controllo& c = GetParam();
  QVST_DMA& f = apri();
  // Preparation comes after opening, so the window has loaded with valid parameters and the case
  // reaches the check on "&OK" instead of failing during the load.
  c.prepara(*this, f);
  // The table gives one style for both purposes: a Yes/No question is answered No, because Yes
  // would start the run, and the other messages have just an Ok.
  if (c.stile == mb::YesNo)
    host().answerMessage(mb::No, c.messaggio);
  else
    host().answerMessage(mb::Ok, c.messaggio);
  ASSERT_TRUE(f.CmdOk.click());
  ASSERT_FALSE(host().messages().empty());
  const auto& m = host().messages().back();
  EXPECT_TRUE(m.text.contains(c.messaggio)) << m.text.toStdString();
  EXPECT_EQ(m.style, c.stile);
  if (c.titoloForm) {
    // The title has two rules: the caption for the cases that ask for it and an empty title for
    // the others. The confirmation question is left out of both.
    EXPECT_EQ(m.title, f.caption());
  } else if (c.stile != mb::YesNo) {
    EXPECT_TRUE(m.title.isEmpty());
  }
  // Asserted before use, because the next line reads the name through this pointer.
  ASSERT_NE(f.focused(), nullptr);
  EXPECT_EQ(f.focused()->name(), c.focus);
  // Nothing written.
  EXPECT_TRUE(QDir(nativo(QStringLiteral("C:\\EXPORT\\UniEMensInd\\"))).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(output::dispositivo(ambiente()).Num_File_Stampa, 0);
}

INSTANTIATE_TEST_SUITE_P(Tabella, ControlliOk, ::testing::ValuesIn(kControlli));

}  // namespace prova_dma
