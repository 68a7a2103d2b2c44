// The justification-code window on the demo database: looking codes up, the duration and keypad
// rules, saving and deleting, and the listing with its 80-column question.

#include "attendance/finestre/qvortpre.h"

#include "output/list_rec.h"
#include "prova_finestre.h"
#include "shell/globali.h"

namespace prova_presenze {

using attendance::QVORTPRE;

class FinestraGiustificativi : public ProvaFinestre {
 protected:
  // The lookup starts when the focus leaves Cod. The code stays as typed, with no padding and no
  // change to capitals, and a code that is found closes Cod, so a second lookup in the same window
  // needs it enabled again.
  static void cerca(QVORTPRE& f, const QString& codice) {
    ASSERT_TRUE(f.Cod.focus());
    f.Cod.edit(codice);
    f.Desc.focus();
  }
  // Replaces the field's content and then leaves it, since the duration and the keypad number are
  // checked on the way out; the control that follows receives the focus unless a refusal sends it
  // elsewhere.
  static void scrivi(platform::TextBox& campo, const QString& testo, platform::Control& dopo) {
    ASSERT_TRUE(campo.focus());
    campo.selectAll();
    campo.type(testo);
    dopo.focus();
  }
  // Reads one column of a code. The id alone is not the whole filter: the row must also have '1'
  // and 'SS' in the two columns before it. The column name is joined in because it cannot be
  // bound, and a missing row gives an empty string.
  QString colonna(const QString& nome, const QString& id) {
    return valore(QStringLiteral("SELECT ") + nome +
                      QStringLiteral(" FROM tb_peo_assb WHERE fs_assb_doc_ata = '1' AND fs_assb_os = 'SS' AND "
                                     "fs_assb_id = ?"),
                  {id})
        .toString();
  }
};

TEST_F(FinestraGiustificativi, MostraUnCodiceConDurataETastiera) {
  QVORTPRE& f = apri<QVORTPRE>();
  EXPECT_TRUE(host().messages().empty());
  EXPECT_FALSE(f.Frm_TpPe.enabled());
  EXPECT_TRUE(f.Cod.hasFocus());
  cerca(f, QStringLiteral("PE08"));
  EXPECT_EQ(f.Desc.text(), QStringLiteral("Permesso da non recuperare"));
  EXPECT_TRUE(f.Tp_Pe(0).value());
  EXPECT_EQ(f.Durata.text(), QStringLiteral("02:00"));
  EXPECT_TRUE(f.Durata.enabled());
  EXPECT_FALSE(f.Cod.enabled());
  EXPECT_TRUE(f.Rimuovi.enabled());
  EXPECT_TRUE(f.Desc.hasFocus());
  // STR is looked up in the same window to see the fields change from a kind with a duration to
  // one without.
  f.Cod.setEnabled(true);
  cerca(f, QStringLiteral("STR"));
  EXPECT_TRUE(f.Tp_Pe(6).value());
  EXPECT_EQ(f.Cod_Ril.text(), QStringLiteral("20"));
  EXPECT_TRUE(f.Flg_Nota_su_Ril.isTicked());
  // Kind 6 has no duration, so both the flag and the duration are closed.
  EXPECT_FALSE(f.Da_Recuperare.enabled());
  EXPECT_FALSE(f.Durata.enabled());
  // A new code clears the fields and keeps the kind.
  f.Cod.setEnabled(true);
  cerca(f, QStringLiteral("nuov"));
  EXPECT_EQ(f.Cod.text(), QStringLiteral("nuov"));
  EXPECT_EQ(f.Ok_Esiste, 0);
  EXPECT_EQ(f.Desc.text(), QString());
  EXPECT_EQ(f.Cod_Ril.text(), QStringLiteral("0"));
  // Kind 6 is still the one chosen for STR: the code is not found, so the fields are emptied but
  // the option stays where it was.
  EXPECT_TRUE(f.Tp_Pe(6).value());
  EXPECT_FALSE(f.Rimuovi.enabled());
}

TEST_F(FinestraGiustificativi, DurataDigitata) {
  QVORTPRE& f = apri<QVORTPRE>();
  cerca(f, QStringLiteral("NUOV"));
  // Kind 0 has a duration; without this click the field could be closed and refuse the focus.
  EXPECT_TRUE(f.Tp_Pe(0).click());
  struct Caso {
    QString digitato;
    QString atteso;
  };
  // A duration is not a time of day, so "2400" stays 24:00. "7" is hours, "130" gets a zero in
  // front and gives 01:30, and 75 minutes move "0975" to the next full hour, 10:00. Of five digits
  // the last four count: "12345" gives 23:45.
  const Caso casi[] = {{QStringLiteral("7"), QStringLiteral("07:00")},     {QStringLiteral("130"), QStringLiteral("01:30")},
                       {QStringLiteral("0975"), QStringLiteral("10:00")},  {QStringLiteral("2430"), QStringLiteral("01:30")},
                       {QStringLiteral("2400"), QStringLiteral("24:00")},  {QStringLiteral("9999"), QStringLiteral("00:00")},
                       {QString(), QStringLiteral("00:00")},               {QStringLiteral("12345"), QStringLiteral("23:45")}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.digitato.toStdString());
    ASSERT_TRUE(f.Durata.focus());
    f.Durata.edit(c.digitato);
    f.Cod_Ril.focus();
    EXPECT_EQ(f.Durata.text(), c.atteso);
  }
  scrivi(f.Durata, QStringLiteral("230"), f.Cod_Ril);
  ASSERT_TRUE(f.Durata.focus());
  // On entering the field the colon goes but the leading zero stays, so "230" comes back as 0230
  // and not as it was typed.
  EXPECT_EQ(f.Durata.text(), QStringLiteral("0230"));
  // A kind without duration, and the to-be-made-up flag.
  EXPECT_TRUE(f.Tp_Pe(2).click());
  EXPECT_FALSE(f.Da_Recuperare.enabled());
  EXPECT_EQ(f.Durata.text(), QStringLiteral("0000"));
  EXPECT_TRUE(f.Tp_Pe(1).click());
  // The first click ticks the flag and closes the duration, the second one unticks it and opens it
  // again.
  EXPECT_TRUE(f.Da_Recuperare.click());
  EXPECT_FALSE(f.Durata.enabled());
  EXPECT_TRUE(f.Da_Recuperare.click());
  EXPECT_TRUE(f.Durata.enabled());
}

TEST_F(FinestraGiustificativi, CodiceDiTastieraGiaOccupato) {
  QVORTPRE& f = apri<QVORTPRE>();
  cerca(f, QStringLiteral("NUOV"));
  // Keypad number 20 belongs to STR. The refusal sets the field to 0 and sends the focus to the
  // save button, not to the control that scrivi asked for.
  host().answerMessage(mb::Ok, QStringLiteral("Il Codice è già associato al Tipo Registrazione <STR -"));
  scrivi(f.Cod_Ril, QStringLiteral("20"), f.Flg_Nota_su_Ril);
  EXPECT_EQ(f.Cod_Ril.text(), QStringLiteral("0"));
  EXPECT_TRUE(f.Salva.hasFocus());
  EXPECT_EQ(host().messages().back().title, f.caption());
  // "+12" is 12, free.
  scrivi(f.Cod_Ril, QStringLiteral("+12"), f.Flg_Nota_su_Ril);
  EXPECT_EQ(f.Cod_Ril.text(), QStringLiteral("12"));
  // The code's own keypad number is accepted.
  f.Cod.setEnabled(true);
  cerca(f, QStringLiteral("STR"));
  // "020" is read as a number, so it is 20 again. The check leaves out the code being edited, or
  // saving STR unchanged would be refused.
  scrivi(f.Cod_Ril, QStringLiteral("020"), f.Flg_Nota_su_Ril);
  EXPECT_EQ(f.Cod_Ril.text(), QStringLiteral("20"));
}

TEST_F(FinestraGiustificativi, SalvaUnNuovoCodiceEIRifiuti) {
  QVORTPRE& f = apri<QVORTPRE>();
  host().answerMessage(mb::Ok, QStringLiteral("Il codice della Record non può essere nullo."));
  EXPECT_TRUE(f.Salva.click());
  EXPECT_TRUE(f.Cod.hasFocus());
  cerca(f, QStringLiteral("ab1"));
  host().answerMessage(mb::Ok, QStringLiteral("La descrizione della Tabella non può essere nulla."));
  EXPECT_TRUE(f.Salva.click());
  EXPECT_TRUE(f.Desc.hasFocus());
  // The blanks around the description check that the save trims it: the column holds just
  // "Permesso breve".
  scrivi(f.Desc, QStringLiteral("  Permesso breve  "), f.Cod_Ril);
  EXPECT_TRUE(f.Tp_Pe(4).click());
  scrivi(f.Durata, QStringLiteral("115"), f.Cod_Ril);
  scrivi(f.Cod_Ril, QStringLiteral("33"), f.Flg_Nota_su_Ril);
  EXPECT_TRUE(f.Flg_Nota_su_Ril.click());
  // Meanwhile another workstation gives keypad 33 to another code: the save refuses it.
  db().execute(QStringLiteral("UPDATE tb_peo_assb SET fi_assb_int = 33 WHERE fs_assb_id = 'REC'"));
  host().answerMessage(mb::Ok, QStringLiteral("Il Codice è già associato al Tipo Registrazione <REC"));
  EXPECT_TRUE(f.Salva.click());
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_assb WHERE fs_assb_id = 'ab1'")), 0);
  EXPECT_EQ(f.Cod.text(), QStringLiteral("ab1"));
  EXPECT_EQ(f.Cod_Ril.text(), QStringLiteral("0"));
  // The refusal has set the keypad number to 0 and kept the rest, so a second click saves the
  // code, with 0 in its column.
  EXPECT_TRUE(f.Salva.click());
  EXPECT_EQ(f.Cod.text(), QString());
  EXPECT_TRUE(f.Cod.hasFocus());
  EXPECT_EQ(colonna(QStringLiteral("fs_assb_desc"), QStringLiteral("ab1")), QStringLiteral("Permesso breve"));
  // Kind 4 is stored as "A", and the lookup below turns the letter back into the same option.
  EXPECT_EQ(colonna(QStringLiteral("fs_assb_tp_riga"), QStringLiteral("ab1")), QStringLiteral("A"));
  EXPECT_EQ(colonna(QStringLiteral("fs_assb_tp_cum"), QStringLiteral("ab1")), QStringLiteral("1"));
  EXPECT_EQ(colonna(QStringLiteral("fi_assb_int"), QStringLiteral("ab1")), QStringLiteral("0"));
  // Found again with its duration.
  cerca(f, QStringLiteral("ab1"));
  // "115" was typed, shown as 01:15, and comes back the same after the round trip through the
  // table.
  EXPECT_EQ(f.Durata.text(), QStringLiteral("01:15"));
  EXPECT_TRUE(f.Tp_Pe(4).value());
}

TEST_F(FinestraGiustificativi, CancellazioniRifiutateEConsentite) {
  QVORTPRE& f = apri<QVORTPRE>();
  // SICL is named by the parameter record.
  cerca(f, QStringLiteral("SICL"));
  host().answerMessage(mb::Yes, QVORTPRE::Domanda_Cancellazione);
  // The refusal comes after the Yes, so the two answers are queued in that order.
  host().answerMessage(mb::Ok, QStringLiteral("Codice indicato nei Parametri Gestione Presenze"));
  EXPECT_TRUE(f.Rimuovi.click());
  EXPECT_EQ(f.Cod.text(), QStringLiteral("SICL"));
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_assb WHERE fs_assb_id = 'SICL'")), 1);
  // The refused code is still shown and its lookup had closed Cod, so the field has to be opened
  // for the next one.
  f.Cod.setEnabled(true);
  cerca(f, QStringLiteral("ALTR"));
  host().answerMessage(mb::No, QVORTPRE::Domanda_Cancellazione);
  EXPECT_TRUE(f.Rimuovi.click());
  // The question bears the program's own title, unlike the keypad refusal, which bears the
  // window's caption.
  EXPECT_EQ(host().messages().back().title, QStringLiteral("Brondal Report"));
  host().answerMessage(mb::Yes, QVORTPRE::Domanda_Cancellazione);
  EXPECT_TRUE(f.Rimuovi.click());
  EXPECT_EQ(f.Cod.text(), QString());
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_assb WHERE fs_assb_id = 'ALTR'")), 0);
}

TEST_F(FinestraGiustificativi, ListaDallaDidascaliaCompletaLaScelta) {
  QVORTPRE& f = apri<QVORTPRE>();
  ASSERT_TRUE(f.Cod.focus());
  // Passes through an empty Cod first, so that the list is opened from its label while the focus
  // is elsewhere.
  f.Desc.focus();
  host().onModal<output::List_Rec>(QStringLiteral("List_Rec"), [](output::List_Rec& l) {
    for (int i = 0; i < l.Lista.listCount(); ++i)
      if (l.Lista.list(i).startsWith(QLatin1String("REC "))) l.Lista.choose(i);
    l.CmdOk.click();
  });
  EXPECT_TRUE(f.Cod_Op.click());
  EXPECT_EQ(f.Cod.text(), QStringLiteral("REC"));
  EXPECT_EQ(f.Ok_Esiste, 1);
  // The pick does the whole lookup, so the key is locked as it is after typing the code.
  EXPECT_FALSE(f.Cod.enabled());
  EXPECT_EQ(f.Desc.text(), QStringLiteral("Recupero ore"));
}

TEST_F(FinestraGiustificativi, ListinoSuVideoFileEStampanteA80Colonne) {
  QVORTPRE& f = apri<QVORTPRE>();
  EXPECT_TRUE(f.Tp_Lav(1).click());
  EXPECT_TRUE(f.Cms_Stampa.click());
  confrontaOro(QStringLiteral("giustificativi/video.txt"), chiudiVideo());
  EXPECT_TRUE(f.dstampa(2).click());
  host().answerSaveFile(fileUscita(QStringLiteral("Tab_Registrazioni.txt")));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  EXPECT_TRUE(f.Cms_Stampa.click());
  const QByteArray testo = leggi(fileUscita(QStringLiteral("Tab_Registrazioni.txt")));
  for (const QByteArray& riga : testo.split('\n'))
    if (!riga.isEmpty()) {
      // Whatever stands before the '\n' is counted, a '\r' too; the empty piece after the last
      // newline is skipped.
      EXPECT_EQ(riga.size(), 74);
    }
  confrontaOro(QStringLiteral("giustificativi/file_barra.txt"), testo);
  // On the printer the 73-character lines ask for 80 columns: the header is 80 wide, the lines 73.
  EXPECT_TRUE(f.dstampa(0).click());
  // The width question comes before the print and the closing message after it, so they are
  // answered in this order. Yes takes the 80 columns.
  host().answerMessage(mb::Yes, QStringLiteral("La Riga di Stampa è di  73 caratteri"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  EXPECT_TRUE(f.Cms_Stampa.click());
  // Fatal, since last() must not be called on an empty list; the size check below guards the
  // indexes up to 7 in the same way.
  ASSERT_FALSE(host().recordingPrinter().documents().isEmpty());
  const QStringList stampate = host().recordingPrinter().documents().last().texts(1);
  ASSERT_GT(stampate.size(), 8);
  EXPECT_EQ(stampate.at(0), QString(80, QLatin1Char('=')));
  EXPECT_TRUE(stampate.at(1).endsWith(QLatin1String("Foglio n. 0001 ===")));
  EXPECT_EQ(stampate.at(4).size(), 80);
  EXPECT_TRUE(stampate.at(4).endsWith(QLatin1Char('|')));
  EXPECT_EQ(stampate.at(7).size(), 73);
}

}  // namespace prova_presenze
