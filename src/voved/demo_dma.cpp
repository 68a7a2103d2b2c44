// The DMA of the monthly returns (OpzioniDemo::modelliDma): employees whose personal data show the
// cases of quadro D0 (an apostrophe in the surname and in the municipality of birth, an address and
// an e-mail longer than 31 characters, a postal code kept with four digits, no municipality of
// birth), one of them enrolled in the pension fund, and a month of the year before already
// mirrored into the DMA model tables as a run leaves it, with three payment slips of funds 1, 7
// and 9. The principal institute's codes and numbers as the quadri take them: a fiscal code with
// its check digit, telephone and fax written with blanks, dots and a slash; and a second institute
// whose INPDAP code is all zeros.

#include "platform/db/connessione.h"
#include "voved/codice_fiscale.h"
#include "voved/demo_aree.h"
#include "voved/demo_persone.h"

namespace voved::demo {

namespace {

const QString kIstituto = QStringLiteral("0001");

// One row of a DMA model table: owner, institute, year, month, record number, group, section,
// field and value.
void campoT(Contesto& c, const QString& anno, const QString& mese, const QString& numero,
            const QString& gruppo, const QString& sezione, const QString& campo, const QVariant& valore) {
  c.inserisci(QStringLiteral("tb_sti_st_mod_t"), {{QStringLiteral("fs_stt_id"), kIstituto},
                                                  {QStringLiteral("fs_stt_key"), kIstituto},
                                                  {QStringLiteral("fs_stt_anno"), QStringLiteral("2005")},
                                                  {QStringLiteral("fs_stt_anno_sel"), anno},
                                                  {QStringLiteral("fs_stt_mese"), mese},
                                                  {QStringLiteral("fs_stt_key1"), QStringLiteral("0001")},
                                                  {QStringLiteral("fs_stt_key2"), numero},
                                                  {QStringLiteral("fs_stt_stbst_id"), QStringLiteral("0010")},
                                                  {QStringLiteral("fs_stt_gru"), gruppo},
                                                  {QStringLiteral("fs_stt_stbcam_id"), sezione},
                                                  {QStringLiteral("fs_stt_scam"), campo},
                                                  {QStringLiteral("fs_stt_cam_s"), valore}});
}

void campoDma(Contesto& c, const QString& dipendente, const QString& anno, const QString& mese,
              const QString& gruppo, const QString& sezione, const QString& campo, const QVariant& valore) {
  c.inserisci(QStringLiteral("tb_sti_st_mod_dma"),
              {{QStringLiteral("fs_stm_dip_id"), dipendente},
               {QStringLiteral("fs_stm_key"), kIstituto},
               {QStringLiteral("fs_stm_anno"), QStringLiteral("2005")},
               {QStringLiteral("fs_stm_anno_sel"), anno},
               {QStringLiteral("fs_stm_mese"), mese},
               {QStringLiteral("fs_stm_key1"), QStringLiteral("0001")},
               {QStringLiteral("fs_stm_key2"), QStringLiteral("0001")},
               {QStringLiteral("fs_stm_stbst_id"), QStringLiteral("0010")},
               {QStringLiteral("fs_stm_gru"), gruppo},
               {QStringLiteral("fs_stm_stbcam_id"), sezione},
               {QStringLiteral("fs_stm_scam"), campo},
               {QStringLiteral("fs_stm_cam_s"), valore}});
}

void istitutiDma(Contesto& c) {
  Casuale x = c.flusso(431);
  c.connessione.execute(
      QStringLiteral("UPDATE tb_usr_user SET fs_user_cod_fis = ?, fs_user_tel = ?, fs_user_fax = ? "
                     "WHERE fs_user_id = ?"),
      {QString::fromLatin1(kDemoDmaCodiceFiscaleIstituto), QStringLiteral("075 57.21/001"),
       QStringLiteral("075/57.29 001"), kIstituto});
  c.inserisci(QStringLiteral("tb_sti_par_ist"),
              {{QStringLiteral("fs_pist_user_id"), QStringLiteral("0002")},
               {QStringLiteral("fs_pist_matr_inps"),
                QStringLiteral("54000") + QString::number(x.intero(10000, 99999))},
               {QStringLiteral("fs_pist_cod_att"), QStringLiteral("851000")},
               {QStringLiteral("fs_pist_inpdap"), QStringLiteral("00000")}});
}

}  // namespace

void generaModelliDma(Contesto& c) {
  if (!c.opzioni.modelliDma) return;
  Casuale x = c.flusso(421);
  const QDate giorno = c.opzioni.giornoCreazione.isValid() ? c.opzioni.giornoCreazione
                                                           : QDate(c.opzioni.annoScolastico + 1, 1, 15);
  const QString annoPrima = QString::number(giorno.year() - 1);

  c.inserisci(QStringLiteral("tb_usr_comuni"),
              {{QStringLiteral("fs_comuni_id"), QStringLiteral("0025")},
               {QStringLiteral("fs_comuni_desc"), QStringLiteral("L'AQUILA")},
               {QStringLiteral("fs_comuni_pr"), QStringLiteral("AQ")},
               {QStringLiteral("fs_comuni_cap"), QStringLiteral("67100")},
               {QStringLiteral("fs_comuni_codcat"), QStringLiteral("A345")},
               {QStringLiteral("fs_comuni_sta_id"), QStringLiteral("100")}});

  struct Caso {
    const char* id;
    const char* cognome;  // nullptr: the drawn one
    bool nascitaAquila;   // else no municipality of birth
    const char* indirizzo;
    const char* cap;
    const char* email;
  };
  static const Caso casi[] = {
      {"009941", "D'ANGELO", true, "VIA DEI PRATI DI COPPITO 118 SCALA B", "6121",
       "maria.dangelo.docente@scuola-aquilana.example.it"},
      {"009942", nullptr, false, "PIAZZA GARIBALDI 3", "06121", "l.rossi@example.it"},
      {"009943", "DELL'ORTO", true, "VIALE DELLA REPUBBLICA ITALIANA 1234 INT", "00185", nullptr},
  };
  QStringList ids;
  for (const Caso& k : casi) {
    Persona p = nuovaPersona(x, QDate(giorno.year() - 60, 1, 1), QDate(giorno.year() - 25, 12, 31));
    if (k.cognome != nullptr) p.cognome = QString::fromLatin1(k.cognome);
    // Born in L'Aquila, whose cadastral code the tax code then holds.
    if (k.nascitaAquila)
      p.codiceFiscale = codiceFiscale(p.cognome, p.nome, p.nascita, p.sesso, QStringLiteral("A345"));
    else
      p.codiceFiscale = codiceFiscale(p.cognome, p.nome, p.nascita, p.sesso,
                                      QString::fromLatin1(p.comuneNascita->catastale));
    c.inserisci(
        QStringLiteral("tb_cnl_dip"),
        {{QStringLiteral("fs_dip_id"), QString::fromLatin1(k.id)},
         {QStringLiteral("fs_dip_cogn"), p.cognome},
         {QStringLiteral("fs_dip_nome"), p.nome},
         {QStringLiteral("fs_dip_sex"), QString(p.sesso)},
         {QStringLiteral("fd_dip_dnasc"), p.nascita},
         {QStringLiteral("fs_dip_cnasc_id"), k.nascitaAquila ? QVariant(QStringLiteral("0025")) : QVariant()},
         {QStringLiteral("fs_dip_cod_fisc"), p.codiceFiscale},
         {QStringLiteral("fs_dip_doc_ata"), QStringLiteral("D")},
         {QStringLiteral("fs_dip_estr_amm"), QStringLiteral("N")},
         {QStringLiteral("fs_dip_sosp"), QStringLiteral("0")},
         {QStringLiteral("fs_dip_res_via"), QString::fromLatin1(k.indirizzo)},
         {QStringLiteral("fs_dip_res_comune"), QString::fromLatin1(p.comuneResidenza->id)},
         {QStringLiteral("fs_dip_res_cap"), QString::fromLatin1(k.cap)},
         {QStringLiteral("fs_dip_email"),
          k.email != nullptr ? QVariant(QString::fromLatin1(k.email)) : QVariant()},
         {QStringLiteral("fs_dip_res_tel"), p.telefono}});
    ids << QString::fromLatin1(k.id);
    c.riepilogo.dipendenti += 1;
  }
  istitutiDma(c);

  // The first one enrolled in the pension fund.
  c.inserisci(QStringLiteral("tb_per_isc_fon"),
              {{QStringLiteral("fs_scol_dip_id"), ids.first()},
               {QStringLiteral("fi_fondo_id"), 1},
               {QStringLiteral("fd_data_adesione"), QDate(giorno.year() - 3, 3, 1)},
               {QStringLiteral("fi_perc_var_dip"), 0.0}});

  // June of the year before, as a DMA run mirrored it: the head of the supply, an employee's key
  // and personal fields, quadro Z1 and the three payment slips typed in the slips dialog.
  const QString mese = QStringLiteral("06");
  const QString a = QStringLiteral("0001");
  campoT(c, annoPrima, mese, a, QStringLiteral("0001"), QStringLiteral("0000"), QStringLiteral("0001"),
         QStringLiteral("A"));
  campoT(c, annoPrima, mese, a, QStringLiteral("0013"), QStringLiteral("0001"), QStringLiteral("0001"),
         QStringLiteral("1"));
  campoDma(c, ids.first(), annoPrima, mese, QStringLiteral("0003"), QStringLiteral("0000"),
           QStringLiteral("0001"), QStringLiteral("C"));
  campoDma(c, ids.first(), annoPrima, mese, QStringLiteral("0003"), QStringLiteral("0001"),
           QStringLiteral("0002"), QStringLiteral("D ANGELO"));
  struct Distinta {
    const char* fondo;
    const char* campoImporto;
  };
  static const Distinta distinte[] = {{"1", "0080"}, {"7", "0170"}, {"9", "0185"}};
  for (int n = 0; n < 3; ++n) {
    const QString numero = QStringLiteral("000") + QString::number(n + 1);
    const QString z2 = QStringLiteral("0014");
    const QString s = QStringLiteral("0001");
    const QString giornoPagato = QStringLiteral("%1/07/").arg(10 + x.intero(0, 6)) + annoPrima;
    const QString importo =
        QStringLiteral("%1,%2").arg(x.intero(300, 9000)).arg(x.intero(0, 99), 2, 10, QLatin1Char('0'));
    campoT(c, annoPrima, mese, numero, z2, s, QStringLiteral("0010"), QString::fromLatin1(distinte[n].fondo));
    campoT(c, annoPrima, mese, numero, z2, s, QStringLiteral("0020"), QStringLiteral("01/06/") + annoPrima);
    campoT(c, annoPrima, mese, numero, z2, s, QStringLiteral("0030"), QStringLiteral("31"));
    campoT(c, annoPrima, mese, numero, z2, s, QStringLiteral("0040"), giornoPagato);
    campoT(c, annoPrima, mese, numero, z2, s, QStringLiteral("0050"), QStringLiteral("3"));
    campoT(c, annoPrima, mese, numero, z2, s, QStringLiteral("0060"),
           QStringLiteral("IT60X0542811101000000123456"));
    campoT(c, annoPrima, mese, numero, z2, s, QString::fromLatin1(distinte[n].campoImporto), importo);
  }
}

}  // namespace voved::demo
