// The 770 window: its opening, the year's settings, the fields of each job and their rules.

#include "prova_770.h"

#include "returns/m770/letture_770.h"
#include "support/manuali_prova.h"

#include <QDir>

namespace prova_770 {

class Finestra770 : public Prova770 {};

TEST_F(Finestra770, Apertura) {
  // The parameters must be stored before the window opens. If they were missing, opening it would
  // call the parameters dialog, and the check that anniDialogo is empty would fail.
  scriviParametri(annoProposto);
  QVSTM770& f = apri();
  EXPECT_EQ(f.caption(), QStringLiteral("Gestione Mod. 770 Semplificato Anno 2013"));
  EXPECT_EQ(f.Versione.caption(), QStringLiteral("Rev. 03/2014"));
  EXPECT_EQ(f.Anno_Sel.text(), QString::number(annoProposto));
  EXPECT_EQ(f.Par_Dialogo, annoProposto);
  EXPECT_TRUE(anniDialogo.isEmpty());
  EXPECT_EQ(voci(f.Da_Mese_Sel), returns::m770::Mesi_770());
  EXPECT_EQ(f.Da_Mese_Sel.text(), QStringLiteral("DICEMBRE"));
  ASSERT_GT(f.Gruppo_Sel.listCount(), 1);
  // The first entry is blank and stands for no group. The real ones start at 1, with code and
  // description separated by " - ".
  EXPECT_EQ(f.Gruppo_Sel.listIndex(), 0);
  EXPECT_TRUE(f.Gruppo_Sel.text().isEmpty());
  EXPECT_TRUE(f.Gruppo_Sel.list(1).contains(QStringLiteral(" - ")));
  ASSERT_GT(f.Scuola_Sel.listCount(), 0);
  // The first four characters of an entry are the institute's code, which is what the shared
  // selection holds.
  EXPECT_EQ(f.Scuola_Sel.text().left(4), shell::globali(ambiente()).Scuola_Selezionata);
  EXPECT_EQ(f.Causale_Pag.text(), QStringLiteral("M"));
  EXPECT_TRUE(f.Firma_dich.isTicked());
  EXPECT_FALSE(f.Firma_Rev.isTicked());
  EXPECT_TRUE(f.Tipo_Lav(0).value());
  EXPECT_TRUE(f.Segnala_Err.isTicked());
  EXPECT_TRUE(f.St_Sce(0).value());
  EXPECT_FALSE(f.Anno_St.visible());
  EXPECT_FALSE(f.Anno_Arr.enabled());
  EXPECT_FALSE(f.Sep_Campo.enabled());
  // The field shows the separator as a character code: 124 is the vertical bar that Br holds.
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_EQ(f.Br, QStringLiteral("|"));
  EXPECT_EQ(f.Data_Stampa.text(), ambiente().oggi().toString(QStringLiteral("dd/MM/yyyy")));
  EXPECT_EQ(f.Parametri.Par_Gen_770[1], QStringLiteral("770001"));
  EXPECT_EQ(f.Codice_Ateco, QStringLiteral("853100"));
  EXPECT_EQ(f.Data_Carica, QStringLiteral("01/09/2010"));
  EXPECT_EQ(f.Parametri.Codici_Liq_770[15], QStringLiteral("1"));
  EXPECT_EQ(f.Cod_Fis_Brondal, QStringLiteral("01234567897"));
  EXPECT_EQ(shell::globali(ambiente()).Cod_Programma, QStringLiteral("404"));
}

TEST_F(Finestra770, ParametriMancantiAprono) {
  struct Caso {
    const char* nome;
    QString generali;  // empty: nothing stored for the year
    bool scrive;
    // With nothing stored, the dialog opens once if it writes the parameters and a second time if
    // it does not. When parameters exist but the head or the institute is unusable, it opens once
    // even though it writes nothing.
    int volte;
  };
  const Caso casi[] = {
      {"nothing stored, the dialog writes", QString(), true, 1},
      {"nothing stored, the dialog writes nothing", QString(), false, 2},
      {"head of institute 0", QStringLiteral("0001      0         0002"), false, 1},
      {"institute empty", QStringLiteral("          770001    0002"), false, 1},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    support::AmbienteProva altra;
    anniDialogo.clear();
    modiDialogo.clear();
    scriveDialogo = c.scrive;
    const int anno = 2011;
    if (!c.generali.isEmpty()) {
      scriviParametri(anno, c.generali);
    } else {
      // Every key read for the year is blanked, so that nothing found there can pass for stored
      // parameters.
      for (const QString& chiave :
           {returns::Chiave_Parametri, returns::Chiave_Comp_Ordin, returns::Chiave_Path_Files})
        scrivi(returns::Sezione_Dm10(anno), chiave, QString());
      scrivi(returns::Sezione_770(anno), returns::Chiave_Codici_770, QString());
    }
    // The proposed year gets complete parameters, so opening the window calls no dialog and the
    // lists record just the move to 2011.
    scriviParametri(annoProposto);
    QVSTM770& f = apri();
    // The year is read when its field loses the focus, so the field must have the focus first.
    // Setting the text alone would load nothing.
    ASSERT_TRUE(f.Anno_Sel.focus());
    f.Anno_Sel.setText(QString::number(anno));
    f.Cod_In.focus();
    // The list is built as volte copies of the year, so it checks both how often the dialog opened
    // and that it was opened for 2011.
    EXPECT_EQ(anniDialogo, QList<int>(c.volte, anno));
    EXPECT_EQ(modiDialogo, QList<int>(c.volte, 1));
    // The dialog saw mode 1 each time. The mode must be back to 0 afterwards, or a later call
    // would inherit it.
    EXPECT_EQ(f.Modo_Chiamata, 0);
    f.unload();
  }
}

TEST_F(Finestra770, AbilitazioneCampiPerLavoro) {
  QVSTM770& f = apri2013();
  // These values are set so that clearing them can be seen: an untick or an emptied field would
  // prove nothing if it had been blank from the start.
  f.Cod_In.setText(QStringLiteral("ROSSI"));
  f.Azzera.setValue(1);
  f.Pilota.setValue(1);
  f.Integra_Inps.setValue(1);
  struct Caso {
    int lavoro;
    bool generali, direzione, causale, stampa, azzera, integra, segnala, correttiva, firma;
    // The window opens on job 0, so the table starts from job 1 to make every click a real change.
    // When job 0 comes second, its 1 shows that Segnala_Err is ticked again after job 1 had
    // cleared it.
    int segnalaValore;
  };
  // Each job's controls, in the order of the table: selections, device, payment cause, drafts,
  // reset and pilot, INPS, rectification, corrective, signature.
  const Caso casi[] = {
      {1, true, false, true, false, true, false, false, false, false, 0},
      {0, true, true, false, false, true, true, true, false, false, 1},
      {2, false, false, false, false, false, false, false, true, true, 0},
      {3, false, true, false, true, false, false, false, false, false, 0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.lavoro);
    ASSERT_TRUE(f.Tipo_Lav(c.lavoro).click());
    EXPECT_EQ(f.Par_Generali.enabled(), c.generali);
    EXPECT_EQ(f.Frm_Direzione.enabled(), c.direzione);
    EXPECT_EQ(f.Par_Causale.enabled(), c.causale);
    EXPECT_EQ(f.Causale_Pag.enabled(), c.causale);
    EXPECT_EQ(f.Label4.enabled(), c.causale);
    EXPECT_EQ(f.Par_Stampa.enabled(), c.stampa);
    for (const int i : f.St_Sce.indexes()) EXPECT_EQ(f.St_Sce(i).enabled(), c.stampa);
    EXPECT_EQ(f.Data_Stampa.enabled(), c.stampa);
    EXPECT_EQ(f.Riga_Sep.enabled(), c.stampa);
    EXPECT_FALSE(f.Riga_Sep.isTicked());
    EXPECT_EQ(f.Azzera.enabled(), c.azzera);
    EXPECT_EQ(f.Pilota.enabled(), c.azzera);
    // The ticks are checked where the boxes are disabled: a tick left on a box the person can no
    // longer reach would still count in the run.
    if (!c.azzera) {
      EXPECT_FALSE(f.Azzera.isTicked() || f.Pilota.isTicked());
    }
    EXPECT_EQ(f.Integra_Inps.enabled(), c.integra);
    if (!c.integra) {
      EXPECT_FALSE(f.Integra_Inps.isTicked());
    }
    EXPECT_EQ(f.Segnala_Err.enabled(), c.segnala);
    EXPECT_EQ(f.Segnala_Err.value(), c.segnalaValore);
    EXPECT_EQ(f.Par_Correttiva.enabled(), c.correttiva);
    EXPECT_EQ(f.Correttiva.enabled(), c.correttiva);
    EXPECT_EQ(f.Par_Firma.enabled(), c.firma);
    EXPECT_EQ(f.Firma_Rev.enabled(), c.firma);
    EXPECT_EQ(f.Firma_dich.enabled(), c.firma);
    EXPECT_FALSE(f.CF_Revisore(0).enabled());  // they follow Firma_Rev, unticked
    EXPECT_FALSE(f.Tp_Revisore.enabled());
  }
  // Jobs 2 and 3 emptied the surname range.
  EXPECT_TRUE(f.Cod_In.text().isEmpty());
  // The auditors' fields follow their box in job 2.
  ASSERT_TRUE(f.Tipo_Lav(2).click());
  ASSERT_TRUE(f.Firma_Rev.click());
  EXPECT_TRUE(f.CF_Revisore(0).enabled());
  EXPECT_TRUE(f.CF_Revisore(1).enabled());
  EXPECT_TRUE(f.Tp_Revisore.enabled());
  ASSERT_TRUE(f.Correttiva.click());
  EXPECT_TRUE(f.Correttiva.isTicked());
  // Leaving job 2 takes the tick away, so a corrective return has to be asked for again on coming
  // back.
  ASSERT_TRUE(f.Tipo_Lav(3).click());
  EXPECT_FALSE(f.Correttiva.isTicked());
}

TEST_F(Finestra770, AnnoDaStampare) {
  QVSTM770& f = apri2013();
  ASSERT_TRUE(f.Tipo_Lav(3).click());
  ASSERT_TRUE(f.St_Sce(3).click());
  EXPECT_TRUE(f.Anno_St.visible());
  struct Caso {
    QString anno;
    QString resta;
    // The position counts back from the year of the return: 2013 gives 1 and 2011 gives 3. The
    // year 2010 would be the fourth and is refused, as is 2014, which is later. A refused or empty
    // year gives 0.
    int P_Anno;
  };
  const Caso casi[] = {
      {QStringLiteral("2013"), QStringLiteral("2013"), 1},
      {QStringLiteral("2011"), QStringLiteral("2011"), 3},
      {QStringLiteral("2010"), QString(), 0},
      {QStringLiteral("2014"), QString(), 0},
      {QString(), QString(), 0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.anno.toStdString());
    ASSERT_TRUE(f.Anno_St.focus());
    f.Anno_St.setText(c.anno);
    // Moving the focus away is what triggers the check of the year.
    f.Riga_Sep.focus();
    EXPECT_EQ(f.Anno_St.text(), c.resta);
    EXPECT_EQ(f.P_Anno, c.P_Anno);
    // A refused year takes the focus back, silently.
    EXPECT_EQ(f.Anno_St.hasFocus(), !c.anno.isEmpty() && c.resta.isEmpty());
  }
  EXPECT_TRUE(host().messages().empty());
  ASSERT_TRUE(f.St_Sce(1).click());
  EXPECT_FALSE(f.Anno_St.visible());
  EXPECT_EQ(f.P_Anno, 0);
}

TEST_F(Finestra770, RevisoriECausale) {
  QVSTM770& f = apri2013();
  ASSERT_TRUE(f.Tipo_Lav(1).click());
  ASSERT_TRUE(f.Causale_Pag.focus());
  // A blank cause falls back to "M" on leaving the field, while a lower case letter is kept and
  // put in upper case.
  f.Causale_Pag.setText(QStringLiteral(" "));
  f.Cod_In.focus();
  EXPECT_EQ(f.Causale_Pag.text(), QStringLiteral("M"));
  ASSERT_TRUE(f.Causale_Pag.focus());
  f.Causale_Pag.setText(QStringLiteral("a"));
  f.Cod_In.focus();
  EXPECT_EQ(f.Causale_Pag.text(), QStringLiteral("A"));

  ASSERT_TRUE(f.Tipo_Lav(2).click());
  ASSERT_TRUE(f.Firma_Rev.click());
  const QString sezione = returns::Sezione_770(2013);
  ASSERT_TRUE(f.CF_Revisore(0).focus());
  EXPECT_EQ(f.statusText(), QStringLiteral("Codice fiscale del  1° incaricato al controllo"));
  // Lower case and trailing blanks are given on purpose. On leaving the field the code is trimmed
  // and put in upper case, both on screen and in the stored parameters.
  f.CF_Revisore(0).setText(QStringLiteral("rssmra80a01h501u  "));
  ASSERT_TRUE(f.CF_Revisore(1).focus());
  f.CF_Revisore(1).setText(QString());
  ASSERT_TRUE(f.Tp_Revisore.focus());
  EXPECT_EQ(leggi(sezione, QStringLiteral("Cod_Fis_Revisore_1")), QStringLiteral("RSSMRA80A01H501U"));
  EXPECT_EQ(leggi(sezione, QStringLiteral("Cod_Fis_Revisore_2")), QString());
  EXPECT_EQ(f.CF_Revisore(0).text(), QStringLiteral("RSSMRA80A01H501U"));
  // A refused type is wiped, keeps the focus and is not stored. That is why the next value, "2",
  // can be set without focusing the field again.
  f.Tp_Revisore.setText(QStringLiteral("5"));
  f.Firma_dich.focus();
  EXPECT_TRUE(f.Tp_Revisore.hasFocus());
  EXPECT_TRUE(f.Tp_Revisore.text().isEmpty());
  EXPECT_EQ(leggi(sezione, QStringLiteral("Tipo_Revisore")), QString());
  f.Tp_Revisore.setText(QStringLiteral("2"));
  f.Firma_dich.focus();
  EXPECT_EQ(leggi(sezione, QStringLiteral("Tipo_Revisore")), QStringLiteral("2"));
  EXPECT_TRUE(host().messages().empty());
  // Read back with the year.
  f.unload();
  // A newly opened window can get these values from the stored parameters alone, so this shows
  // that they were saved and not merely kept on screen.
  QVSTM770& g = apri2013();
  EXPECT_EQ(g.CF_Revisore(0).text(), QStringLiteral("RSSMRA80A01H501U"));
  EXPECT_EQ(g.Tp_Revisore.text(), QStringLiteral("2"));
}

TEST_F(Finestra770, AnnoNonValidoNonLeggeNulla) {
  scriviParametri(annoProposto);
  QVSTM770& f = apri();
  for (const QString& anno : {QString(), QStringLiteral("13")}) {
    SCOPED_TRACE(anno.toStdString());
    ASSERT_TRUE(f.Anno_Sel.focus());
    f.Anno_Sel.setText(anno);
    // The reply must be ready before the focus moves, because leaving the field is what shows the
    // message.
    host().answerMessage(mb::Ok, QStringLiteral("indicare l'anno con quattro cifre"));
    f.Cod_In.focus();
    EXPECT_TRUE(f.Anno_Sel.hasFocus());
    EXPECT_EQ(host().messages().back().style, mb::Information);
  }
  EXPECT_TRUE(anniDialogo.isEmpty());
  // The parameters loaded for the proposed year are still in place: a year that is not valid
  // neither opens the dialog nor clears what was read before.
  EXPECT_EQ(f.Parametri.Par_Gen_770[1], QStringLiteral("770001"));
}

TEST_F(Finestra770, ScuolaDiVovedEGlobaliDellaScuola) {
  scriviParametri(annoProposto);
  // A reference to the globals of the environment, so what the test writes is seen by the next
  // window, and what a window sets can be read here.
  shell::Globali& g = shell::globali(ambiente());
  // Opened from the main menu: the school's globals are already set and stay.
  g.Cod_Fis_Scuola = QStringLiteral("GIA");
  g.Cod_Mec_Scuola = QStringLiteral("GIA - X");
  QVSTM770& f = apri();
  EXPECT_EQ(g.Cod_Fis_Scuola, QStringLiteral("GIA"));
  EXPECT_EQ(g.Cod_Mec_Scuola, QStringLiteral("GIA - X"));
  const QString scelta = f.Scuola_Sel.text();
  f.unload();
  // Empty: the first institute in code order with a fiscal code sets both.
  g.Cod_Fis_Scuola.clear();
  QVSTM770& h = apri();
  EXPECT_FALSE(g.Cod_Fis_Scuola.isEmpty());
  EXPECT_TRUE(g.Cod_Mec_Scuola.contains(QStringLiteral(" - ")));
  // The institute shown in the list is the same as before, so filling the globals does not move
  // the selection.
  EXPECT_EQ(h.Scuola_Sel.text(), scelta);
  h.unload();
  // A school of VOVED that is not an institute of the list: the first entry.
  ambiente().connessione().execute(QStringLiteral("DELETE FROM tb_usr_user WHERE fs_user_id = ?"),
                                   {g.Scuola_Selezionata});
  // Opened after the row is deleted, so the list no longer holds the selected school. The
  // selection must still fall on a real entry and not stay blank.
  QVSTM770& k = apri();
  EXPECT_EQ(k.Scuola_Sel.listIndex(), 0);
}

TEST_F(Finestra770, IlPulsanteApreIlManuale) {
  // The manual has to be in the data folder before the click, since the button opens the file from
  // there.
  ASSERT_TRUE(support::installaManuale(ambiente(), QStringLiteral("QVSTM770.PDF")));
  QVSTM770& f = apri2013();
  ASSERT_TRUE(f.Help.click());
  const QString manuale = QDir(ambiente().cartelle().dataDir).filePath(QStringLiteral("QVSTM770.PDF"));
  EXPECT_EQ(host().documentsOpened(), QStringList{manuale});
  EXPECT_TRUE(host().messages().empty());
  // The caption goes through compatto because the text taken from the PDF is in compact form too.
  // Compared as it stands, it might not match.
  EXPECT_TRUE(support::testoPdfCompatto(manuale).contains(support::compatto(f.caption())));
}

}  // namespace prova_770
