/*
 * Follows the QVDISTDI window from its opening to its closing: the stored print definitions it
 * lists, loads and saves, the output separator, the buttons served by extensions and the export
 * mode. A definition is one line of the shared ini file, in numbered slots from 0: the
 * description, the field codes of five areas, then the flags of Riga_Sep and St_Totali, all
 * between bars. Tests that need their own definitions write them before apri(), because the window
 * fills its list while opening. Answers to message boxes are queued before the action that raises
 * them, and an empty message list proves that nothing was asked.
 */
#include "../../casi_scuola_principale.h"
#include "../prova_staff.h"

#include "output/definizioni.h"
#include "shell/impostazioni.h"

namespace prova_staff {

namespace {

namespace mb = platform::mb;
using prints::staff::Estensioni_QVDISTDI;

const QString kSezione = prints::staff::Sezione_Selezioni_Dipendenti;

}  // namespace

class FinestraStaff : public ProvaStaff {
 protected:
  // A slot never written reads as empty, which is how the tests see that nothing was saved.
  QString selezione(int n) {
    return shell::Leggi_Ini(output::Chiave_Selezione(n), QString(), kSezione, fileIniCondiviso());
  }
  // Writes the raw line without going through the window, so that a test can also store gaps and
  // incomplete definitions.
  void scriviSelezione(int n, const QString& valore) {
    platform::ini::writeString(fileIniCondiviso(), kSezione, output::Chiave_Selezione(n), valore);
  }
  // Gives the ticked boxes by index, whatever the order of ticking; that order is kept in
  // Campi_In_Stampa[0], two digits per box.
  static QStringList spuntati(QVDISTDI& f) {
    QStringList codici;
    for (const int i : f.Da_Anagrafico.indexes())
      if (f.Da_Anagrafico(i).isTicked()) codici << QString::number(i);
    return codici;
  }
  // The four indicators stand for areas 1 to 4 of the definition: Vis_Sel(0) says "Si" when area
  // 1, the services, has fields. Area 0 has its own tick boxes instead.
  static QStringList indicatori(QVDISTDI& f) {
    QStringList testi;
    for (const int i : f.Vis_Sel.indexes()) testi << f.Vis_Sel(i).text();
    return testi;
  }
};

TEST_F(FinestraStaff, LaPrimaAperturaScriveLeStampePredefiniteECaricaLaPrima) {
  QVDISTDI& f = apri();
  EXPECT_EQ(f.caption(), QStringLiteral("STAMPE PARAMETRICHE DA AREA PERSONALE"));
  EXPECT_TRUE(host().messages().empty());

  const QStringList& predefinite = prints::staff::Stampe_Predefinite();
  ASSERT_EQ(predefinite.size(), 11);
  // Slots count from 0 and the list from 001, so slot 10 is shown as "011 - ...".
  for (int i = 0; i < 11; ++i) EXPECT_EQ(selezione(i), predefinite.at(i)) << i;
  EXPECT_TRUE(selezione(11).isEmpty());
  ASSERT_EQ(f.Stampa_Sel.listCount(), 11);
  EXPECT_EQ(f.Stampa_Sel.list(0), QStringLiteral("001 - Elenco Personale con dati anagrafici "));
  EXPECT_EQ(f.Stampa_Sel.list(10),
            QStringLiteral(
                "011 - Certificato assenze del personale con dettaglio assenze del periodo selezionato"));

  // The first definition is on the window.
  EXPECT_EQ(f.Stampa_Sel.listIndex(), 0);
  EXPECT_EQ(spuntati(f), QString("0 1 2 3 4 5 6 7 8 9 16").split(' '));
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QStringLiteral("0001020304050607080916"));
  EXPECT_TRUE(f.Riga_Sep.isTicked());
  EXPECT_TRUE(f.St_Totali.isTicked());
  // The period frame is off because the first definition has no fields from services or absences.
  EXPECT_FALSE(f.Frm_Periodo.enabled());
  EXPECT_EQ(indicatori(f), QString("No No No No").split(' '));
  EXPECT_EQ(f.Intesta_Stampa.text(), QStringLiteral("Elenco Personale con dati anagrafici "));

  // The window's defaults.
  EXPECT_TRUE(f.dstampa(0).value());
  EXPECT_TRUE(f.Tp_st(2).value());
  EXPECT_EQ(f.Scelta_P, 3);
  EXPECT_EQ(f.Data_Stampa.text(), QStringLiteral("15/01/2025"));
  // Sep_Campo shows the character code and Br holds the character itself: 124 is the bar.
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_FALSE(f.Sep_Campo.enabled());
  EXPECT_EQ(f.Br, QStringLiteral("|"));
  // The school year comes from the program's shared state, so the expected value is read from
  // there rather than written out; the second box is the year after it.
  const QString anno = shell::globali(ambiente()).Anno_Scol_Selezionato;
  ASSERT_FALSE(anno.isEmpty());
  EXPECT_EQ(f.Anno_Sc1.text(), anno);
  EXPECT_EQ(f.Anno_Sc2.text(), QString::number(anno.toInt() + 1));
  EXPECT_FALSE(f.Anno_Sc2.enabled());
  for (platform::DateBox* d : {&f.Da_Data, &f.A_Data, &f.Da_Data_N, &f.A_Data_N})
    EXPECT_EQ(d->text(), QStringLiteral("00/00/0000"));
  // The box already shows zeros, but the yyyymmdd string stays empty until the person has gone
  // through the date.
  EXPECT_TRUE(f.Data_Dal.isEmpty());
  EXPECT_FALSE(f.Escludi_Tp_No.enabled());
  for (const int i : f.LR.indexes()) EXPECT_FALSE(f.LR(i).enabled());
  EXPECT_FALSE(f.Nome_Stampante.caption().isEmpty());
  EXPECT_EQ(f.Giorni_Festivi.size(), 11);

  // These strings are read by position, so their lengths matter as much as their contents. The one
  // at index 4 is two dates of eight digits, here open on both sides, followed by three flags.
  EXPECT_EQ(f.Arrays.Selezioni_Stampa[0], QString(40, '0'));
  EXPECT_EQ(f.Arrays.Selezioni_Stampa[1], QString(33, '0'));
  EXPECT_EQ(f.Arrays.Selezioni_Stampa[2], QString(16, '0') + QString(16, ' ') + "000");
  EXPECT_EQ(f.Arrays.Selezioni_Stampa[4], QStringLiteral("0000000000000000110"));
  EXPECT_EQ(f.Arrays.Parametri_Form[0], QStringLiteral("C:\\EXPORT\\"));
  EXPECT_EQ(f.Arrays.Parametri_Form[1].size(), 80);
  // Appointment types of three characters each, one after the other, with blank slots at the end.
  EXPECT_EQ(f.Arrays.Parametri_Form[2], QStringLiteral("R01N08N09N10X01         "));
  // The first ten characters are the date of the last export, the rest is the school code.
  EXPECT_EQ(f.Arrays.Parametri_Form[4], QStringLiteral("00/00/0000pgic81200x"));
  // The ordinary column widths; the export mode widens some of them and has to put them back.
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_1[3], 30);
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_2[18], 50);
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_3[17], 40);
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_4[2], 30);

  // The selection lists begin with their empty item.
  for (platform::ComboBox* lista :
       {&f.Scuola_Sel, &f.Ord_Sel, &f.Qualifica_Sel, &f.Tipo_Nomina_Sel, &f.Sesso_Sel}) {
    ASSERT_GT(lista->listCount(), 1) << lista->name().toStdString();
    EXPECT_EQ(lista->list(0), QString());
    EXPECT_EQ(lista->listIndex(), 0);
  }
  EXPECT_EQ(f.Sesso_Sel.list(1), QStringLiteral("M"));
  // The school code closes the item, in its last ten characters.
  EXPECT_EQ(f.Scuola_Sel.list(1).right(10), QStringLiteral("PGIC81200X"));
  for (int i = 1; i < f.Qualifica_Sel.listCount(); ++i)
    EXPECT_FALSE(f.Qualifica_Sel.list(i).toUpper().contains(QStringLiteral("ARRETRATI")));
}

TEST_F(FinestraStaff, LaListaSiFermaAlPrimoPostoVuoto) {
  // Slot 5 is left out on purpose: the definition in slot 6 lies beyond the gap and is not listed,
  // so the list has five items, not six.
  for (int i : {0, 1, 2, 3, 4, 6}) scriviSelezione(i, QStringLiteral("|Stampa %1|03||||||0|0|").arg(i));
  QVDISTDI& f = apri();
  ASSERT_EQ(f.Stampa_Sel.listCount(), 5);
  EXPECT_EQ(f.Stampa_Sel.list(4), QStringLiteral("005 - Stampa 4"));
  EXPECT_FALSE(f.Riga_Sep.isTicked());
  // Since slot 0 was already filled, the opening wrote no predefined prints into the gap.
  EXPECT_TRUE(selezione(5).isEmpty());
}

TEST_F(FinestraStaff, CaricareUnaDefinizionePortaCampiIndicatoriEPeriodo) {
  scriviSelezione(0, QStringLiteral("|Anagrafico con colonne libere|03272904|||||0|1|"));
  scriviSelezione(1, QStringLiteral("|Certificato||19000103040708091036||||1|0|"));
  scriviSelezione(2, QStringLiteral("|Contabili|0001|||02030405||1|1|"));
  QVDISTDI& f = apri();
  EXPECT_EQ(spuntati(f), QString("3 4 27 29").split(' '));
  // The codes keep the order in which they were stored, 03 27 29 04, while the list of ticked
  // boxes above is sorted by index.
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QStringLiteral("03272904"));
  EXPECT_TRUE(f.LR(0).enabled());
  EXPECT_FALSE(f.LR(1).enabled());
  EXPECT_TRUE(f.LR(2).enabled());
  EXPECT_FALSE(f.Riga_Sep.isTicked());
  EXPECT_TRUE(f.St_Totali.isTicked());

  f.Da_Data.setText(QStringLiteral("01/09/2023"));
  // setText changes the box without the steps of leaving it, so the matching string is set by
  // hand.
  f.Data_Dal = QStringLiteral("20230901");
  scegliStampa(f, 1);
  EXPECT_TRUE(spuntati(f).isEmpty());
  EXPECT_EQ(indicatori(f), QString("Si No No No").split(' '));
  EXPECT_TRUE(f.Frm_Periodo.enabled());
  // A definition with services keeps the period typed.
  EXPECT_EQ(f.Da_Data.text(), QStringLiteral("01/09/2023"));
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[1], QStringLiteral("19000103040708091036"));

  // Ticked before the change of definition, so that the check below shows the tick being removed.
  f.Stampo_Anno_Precedente.setValue(1);
  scegliStampa(f, 2);
  EXPECT_EQ(indicatori(f), QString("No No Si No").split(' '));
  EXPECT_FALSE(f.Frm_Periodo.enabled());
  // Without services the period has no use: the box goes back to zeros and its string is emptied,
  // so that no old dates stay in force behind a disabled frame.
  EXPECT_EQ(f.Da_Data.text(), QStringLiteral("00/00/0000"));
  EXPECT_TRUE(f.Data_Dal.isEmpty());
  EXPECT_FALSE(f.Stampo_Anno_Precedente.isTicked());
  // The codes of the previous definition must not survive in an area that the new one leaves
  // empty.
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[1], QString());
}

TEST_F(FinestraStaff, UnaDefinizioneScrittaAManoSenzaBarreNonFermaLaFinestra) {
  // The line ends after the description: the parts that are not there count as empty instead of
  // being read past the end.
  scriviSelezione(0, QStringLiteral("|Solo descrizione"));
  scriviSelezione(1, QStringLiteral("|Codice senza casella|0345|||||1|1|"));
  QVDISTDI& f = apri();
  EXPECT_EQ(f.Intesta_Stampa.text(), QStringLiteral("Solo descrizione"));
  EXPECT_TRUE(f.Arrays.Campi_In_Stampa[0].isEmpty());
  scegliStampa(f, 1);
  // Code 45 has no tick box and is passed over when ticking, yet it stays in the stored string.
  EXPECT_EQ(spuntati(f), QStringList{QStringLiteral("3")});
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QStringLiteral("0345"));
}

TEST_F(FinestraStaff, SalvareERicaricareUnaDefinizione) {
  QVDISTDI& f = apri();
  // Unchanged: nothing asked, nothing written.
  ASSERT_TRUE(f.Salva_Stampa.click());
  EXPECT_TRUE(host().messages().empty());

  ASSERT_TRUE(f.Intesta_Stampa.edit(QStringLiteral("Elenco nomi e telefoni")));
  f.Da_Anagrafico(0).tick(false);
  for (int c : {1, 2, 5, 6, 7, 8, 9}) f.Da_Anagrafico(c).tick(false);
  f.Da_Anagrafico(16).tick(false);
  // Ticking again appends the code, so 0304 becomes 030416.
  f.Da_Anagrafico(16).tick(true);
  f.Riga_Sep.tick(false);
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QStringLiteral("030416"));

  // Cancel: nothing written, the list as it was, the focus in the description.
  host().answerMessage(mb::Cancel, QStringLiteral("E' stata impostata una nuova struttura. Vuoi Salvarla ?"));
  ASSERT_TRUE(f.Salva_Stampa.click());
  EXPECT_TRUE(selezione(11).isEmpty());
  EXPECT_EQ(f.Stampa_Sel.listCount(), 11);
  EXPECT_EQ(f.focused(), &f.Intesta_Stampa);

  host().answerMessage(mb::Yes, QStringLiteral("Vuoi Salvarla ?"));
  ASSERT_TRUE(f.Salva_Stampa.click());
  // The new definition takes the first free slot, 11, after the eleven predefined prints.
  EXPECT_EQ(selezione(11), QStringLiteral("|Elenco nomi e telefoni|030416|||||0|1|"));
  ASSERT_EQ(f.Stampa_Sel.listCount(), 12);
  EXPECT_EQ(f.Stampa_Sel.list(11), QStringLiteral("012 - Elenco nomi e telefoni"));

  // Another definition, then the saved one again.
  scegliStampa(f, 1);
  // Loading another definition first makes sure that the fields checked next come from the stored
  // line and are not just what was left on the window.
  EXPECT_NE(f.Arrays.Campi_In_Stampa[0], QStringLiteral("030416"));
  scegliStampa(f, 11);
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QStringLiteral("030416"));
  EXPECT_EQ(spuntati(f), QString("3 4 16").split(' '));
  EXPECT_FALSE(f.Riga_Sep.isTicked());
  EXPECT_TRUE(f.St_Totali.isTicked());
  EXPECT_EQ(f.Intesta_Stampa.text(), QStringLiteral("Elenco nomi e telefoni"));

  // The same description with other fields: the print is overwritten when the person agrees.
  f.Da_Anagrafico(5).tick(true);
  host().answerMessage(mb::Yes,
                       QStringLiteral("La stampa (012 - Elenco nomi e telefoni) è stata modificata."));
  ASSERT_TRUE(f.Salva_Stampa.click());
  // The description decides which print is meant: with the same one, slot 11 is rewritten and the
  // list stays at twelve items. The code 05 was ticked last and so comes last.
  EXPECT_EQ(selezione(11), QStringLiteral("|Elenco nomi e telefoni|03041605|||||0|1|"));
  EXPECT_EQ(f.Stampa_Sel.listCount(), 12);
}

TEST_F(FinestraStaff, SalvareSenzaDescrizioneOSenzaCampiNonChiedeNulla) {
  QVDISTDI& f = apri();
  // Two separate reasons not to save: first a description of blanks with fields ticked, then a
  // description with no fields.
  ASSERT_TRUE(f.Intesta_Stampa.edit(QStringLiteral("   ")));
  ASSERT_TRUE(f.Salva_Stampa.click());
  ASSERT_TRUE(f.Intesta_Stampa.edit(QStringLiteral("Niente")));
  for (const int i : f.Da_Anagrafico.indexes()) f.Da_Anagrafico(i).tick(false);
  EXPECT_TRUE(f.Arrays.Campi_In_Stampa[0].isEmpty());
  ASSERT_TRUE(f.Salva_Stampa.click());
  EXPECT_TRUE(host().messages().empty());
  EXPECT_TRUE(selezione(11).isEmpty());
}

TEST_F(FinestraStaff, LaDirezioneDiStampaSceglieIlSeparatore) {
  QVDISTDI& f = apri();
  ASSERT_TRUE(f.dstampa(2).click());
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("9"));
  EXPECT_TRUE(f.Sep_Campo.enabled());
  EXPECT_TRUE(f.scegli.enabled());  // the print settings, whatever the output
  EXPECT_EQ(f.Br, QStringLiteral("\t"));

  struct Caso {
    const char* testo;
    const char* separatore;
    bool rifiutato;
  };
  // 0 and the line ends 10 and 13 would break every record of the file.
  const Caso casi[] = {{"59", ";", false}, {"300", ";", true},    {"-1", ";", true},  {"0", ";", true},
                       {"10", ";", true},  {"13", ";", true},     {"abc", ";", true}, {"255", "\xFF", false},
                       {"", "|", false},   {"44abc", ",", false}, {"9", "\t", false}};
  // The order of the rows matters. A refused value leaves Br as it was, so the refused rows expect
  // the ";" set by the first one. An empty text falls back to the bar, and "44abc" counts as 44,
  // the comma.
  for (const Caso& c : casi) {
    ASSERT_TRUE(f.Sep_Campo.focus());
    ASSERT_TRUE(f.Sep_Campo.edit(QString::fromLatin1(c.testo)));
    // Queued before the focus moves, because leaving the field is what raises the message.
    if (c.rifiutato) host().answerMessage(mb::Ok, QStringLiteral("Valore non ammesso."));
    ASSERT_TRUE(f.Intesta_Stampa.focus() || c.rifiutato);
    EXPECT_EQ(f.Br, QString::fromLatin1(c.separatore)) << c.testo;
    if (c.rifiutato) {
      EXPECT_EQ(f.focused(), &f.Sep_Campo);
      EXPECT_EQ(host().messages().back().title, QStringLiteral("Errore"));
      // A valid code is needed before the focus can go elsewhere; 59 also keeps ";" in force for
      // the next refused row.
      ASSERT_TRUE(f.Sep_Campo.edit(QStringLiteral("59")));
      ASSERT_TRUE(f.Intesta_Stampa.focus());
    }
  }
  EXPECT_EQ(f.Br, QStringLiteral("\t"));

  ASSERT_TRUE(f.dstampa(1).click());
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_FALSE(f.Sep_Campo.enabled());
  EXPECT_EQ(f.Br, QStringLiteral("|"));
  ASSERT_TRUE(f.dstampa(0).click());
  EXPECT_TRUE(f.scegli.enabled());
}

TEST_F(FinestraStaff, IPulsantiDeiCampiSenzaDialogoRestanoSpenti) {
  QVDISTDI& f = apri();
  // apri() is called without extensions here, and these buttons stay disabled when nothing is
  // there to serve them. Altri_Dati4 differs: it can be pressed and answers with a message.
  for (platform::Button* b : {&f.Altri_Dati1, &f.Altri_Dati2, &f.Altri_Dati3, &f.Altre_Sel1, &f.Altre_Sel4})
    EXPECT_FALSE(b->enabled()) << b->name().toStdString();
  host().answerMessage(mb::Ok, QStringLiteral("La funzione richiesta non è al momento disponibile"));
  ASSERT_TRUE(f.Altri_Dati4.click());
  EXPECT_EQ(host().messages().back().style, mb::Information);
  EXPECT_EQ(host().messages().back().title, f.caption());
}

TEST_F(FinestraStaff, ServiziEAssenzeNonStannoInsieme) {
  int aperture = 0;
  Estensioni_QVDISTDI e;
  // Builds an extension that plays the part of a dialog: it counts its openings and writes the
  // chosen codes into its area. The counter is held by reference, so it must outlive the clicks.
  const auto picker = [&aperture](int area, const char* codici) {
    return [&aperture, area, codici](QVDISTDI& f) {
      ++aperture;
      f.Arrays.Campi_In_Stampa[std::size_t(area)] = QString::fromLatin1(codici);
      f.Arrays.Campi_Selezionati[std::size_t(area)] = QString::fromLatin1(codici);
    };
  };
  e.Servizi = picker(1, "0001");
  e.Assenze = picker(2, "0002");
  e.Contabi = picker(3, "02");
  QVDISTDI& f = apri(e);

  ASSERT_TRUE(f.Altri_Dati1.click());
  EXPECT_EQ(f.Vis_Sel(0).text(), QStringLiteral("Si"));
  host().answerMessage(
      mb::Ok,
      QStringLiteral("Non sono ammesse selezioni da <ASSENZE> in presenza di selezioni da <SERVIZI>"));
  ASSERT_TRUE(f.Altri_Dati2.click());
  // Still 1: the refusal comes before the absences picker is opened. The accounting picker, next,
  // is admitted together with services.
  EXPECT_EQ(aperture, 1);
  ASSERT_TRUE(f.Altri_Dati3.click());
  EXPECT_EQ(f.Vis_Sel(2).text(), QStringLiteral("Si"));
  EXPECT_EQ(aperture, 2);

  // A definition with absences refuses the services picker in turn.
  scegliStampa(f, 5);
  EXPECT_EQ(f.Vis_Sel(1).text(), QStringLiteral("Si"));
  host().answerMessage(
      mb::Ok,
      QStringLiteral("Non sono ammesse selezioni da <SERVIZI> in presenza di selezioni da <ASSENZE>"));
  ASSERT_TRUE(f.Altri_Dati1.click());
  // The count has not moved, so the services picker was not opened either.
  EXPECT_EQ(aperture, 2);
}

TEST_F(FinestraStaff, IlTastoMediaSoftPassaInEsportazioneETorna) {
  QString risposta = QStringLiteral("2023090120240831111");
  Estensioni_QVDISTDI e;
  // The answer is captured by reference: changing risposta before the second click changes what
  // the same extension gives back.
  e.MediaSof = [&risposta](QVDISTDI& f) { f.Arrays.Selezioni_Stampa[4] = risposta; };
  QVDISTDI& f = apri(e);
  ASSERT_TRUE(f.dstampa(2).click());
  const QString anno = f.Anno_Sc1.text();

  ASSERT_TRUE(f.Altre_Sel1.click());
  EXPECT_EQ(f.Ok_Export, 1);
  // The export does not filter by school year, so 9999, every year, replaces it and the service
  // filters go off. The earlier year is kept aside in anno to check that it returns.
  EXPECT_EQ(f.Anno_Sc1.text(), QStringLiteral("9999"));
  EXPECT_TRUE(f.Anno_Sc2.text().isEmpty());
  EXPECT_FALSE(f.Scuola_Sel.enabled());
  EXPECT_FALSE(f.Qualifica_Sel.enabled());
  EXPECT_EQ(f.Vis_Filtri(0).caption(), QStringLiteral("S"));
  EXPECT_TRUE(f.dstampa(1).value());
  EXPECT_EQ(f.Br, QStringLiteral("|"));
  EXPECT_FALSE(f.Frm_Anagrafico.visible());
  EXPECT_FALSE(f.Frm_Altri_Dati.visible());
  EXPECT_FALSE(f.Frm_Descrizione.visible());
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_1[3], 40);
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_1[16], 50);

  // The value that means no export was set up: the window leaves the export mode and restores the
  // year, the filters, the frames and the widths.
  risposta = prints::staff::Export_Non_Impostato;
  ASSERT_TRUE(f.Altre_Sel1.click());
  EXPECT_EQ(f.Ok_Export, 0);
  EXPECT_EQ(f.Anno_Sc1.text(), anno);
  EXPECT_EQ(f.Anno_Sc2.text(), QString::number(anno.toInt() + 1));
  EXPECT_TRUE(f.Scuola_Sel.enabled());
  EXPECT_EQ(f.Vis_Filtri(0).caption(), QStringLiteral("N"));
  // The output is not restored: it was dstampa(2) before the export and remains dstampa(1).
  EXPECT_TRUE(f.dstampa(1).value());
  EXPECT_TRUE(f.Frm_Anagrafico.visible());
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_1[3], 30);
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_1[16], 20);
}

TEST_F(FinestraStaff, FineChiedeDiSalvareSoloUnaStampaNuovaOModificata) {
  {
    QVDISTDI& f = apri();
    ASSERT_TRUE(f.CmdExit.click());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_TRUE(host().messages().empty());
  }
  {
    QVDISTDI& f = apri();
    ASSERT_TRUE(f.Intesta_Stampa.edit(QStringLiteral("Nuova")));
    host().answerMessage(mb::Cancel, QStringLiteral("Vuoi Salvarla ?"));
    // The click itself succeeds in both cases; isLoaded tells whether the window closed. Cancel
    // keeps it open with the change still there, so the second click asks again, and No closes it
    // without saving.
    ASSERT_TRUE(f.CmdExit.click());
    EXPECT_TRUE(f.isLoaded());
    host().answerMessage(mb::No, QStringLiteral("Vuoi Salvarla ?"));
    ASSERT_TRUE(f.CmdExit.click());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_TRUE(selezione(11).isEmpty());
  }
  {
    QVDISTDI& f = apri();
    // With no description there is nothing that could be saved, so the window closes without
    // asking.
    ASSERT_TRUE(f.Intesta_Stampa.edit(QString()));
    ASSERT_TRUE(f.CmdExit.click());
    EXPECT_FALSE(f.isLoaded());
  }
}

TEST_F(FinestraStaff, InEsportazioneFineChiudeSubito) {
  Estensioni_QVDISTDI e;
  e.MediaSof = [](QVDISTDI& f) { f.Arrays.Selezioni_Stampa[4] = QStringLiteral("2023090120240831111"); };
  QVDISTDI& f = apri(e);
  // A change that would raise the question in ordinary use, as in the test above; in export mode
  // it does not.
  ASSERT_TRUE(f.Intesta_Stampa.edit(QStringLiteral("Modificata")));
  ASSERT_TRUE(f.Altre_Sel1.click());
  ASSERT_TRUE(f.CmdExit.click());
  EXPECT_FALSE(f.isLoaded());
  EXPECT_TRUE(host().messages().empty());
}

class ScuolaPrincipaleStaff : public ProvaStaff,
                              public testing::WithParamInterface<prova_scuola::CasoScuolaPrincipale> {};

TEST_P(ScuolaPrincipaleStaff, LaFinestraNonCambiaITestiDellAvvio) {
  // The shared check receives a function rather than an open window, so it decides when to open
  // it. The auto& return type hands over the window itself, where plain auto would ask for a copy.
  prova_scuola::Verifica_Scuola_Principale(
      ambiente(), host(), GetParam(), [this]() -> auto& { return apri(); });
}

// Names each run after its case, so a failure shows which one it was; the test library requires
// these names to be unique.
INSTANTIATE_TEST_SUITE_P(Casi, ScuolaPrincipaleStaff, testing::ValuesIn(prova_scuola::kCasiScuolaPrincipale),
                         [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace prova_staff
