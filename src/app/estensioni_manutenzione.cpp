/*
 * Connects the inventory window to the maintenance jobs: each hook reads the window's selections
 * when it is called and passes them to the job's function. The hooks keep a reference to the
 * environment, and the callbacks inside the selections keep one to the window, so the window must
 * stay alive while a job uses them. Export, import and removal work on element 0 of the school and
 * inventory codes; the copy jobs use element 1 for the destination's counter.
 */
#include "app/estensioni_manutenzione.h"

#include "inventory/maintenance/contatori.h"
#include "inventory/maintenance/duplica_genera.h"
#include "inventory/maintenance/importa.h"
#include "inventory/maintenance/scambio.h"
#include "platform/ambiente/ambiente.h"
#include "prints/inventory/qvmastin.h"

namespace inventory::manutenzione {

// The plain values are read once, here, while pannello and filtroValore go back to the window
// whenever they are called.
Selezioni_Copia Selezioni_Della_Finestra(prints::inventory::QVMASTIN& f) {
  Selezioni_Copia s;
  s.genera = f.Lavoro() == inventory::Lavoro_Inventario::Genera;
  s.scuole = f.Cod_Scuola;
  s.inventari = f.Cod_Inventario;
  s.testiScuole = {f.Scuola_Sel(0).text(), f.Scuola_Sel(1).text()};
  s.daN = prints::inventory::Numero_Casella(f.Da_N.text());
  s.adN = prints::inventory::Numero_Casella(f.Ad_N.text());
  s.categoria = f.Cat_Sel.text();
  s.dataStampa = f.Data_Stampa.text();
  s.daRiv = f.Da_Riv.isTicked();
  s.scaricaBeni = f.Scarica_Beni.isTicked();
  // With Segno empty no filter is set here.
  if (!f.Segno.text().isEmpty()) {
    // Turns the window's skip flag into its opposite: true keeps the item. Dt_Rif passes by
    // reference, so a change made by the filter reaches the caller.
    s.filtroValore = [&f](long numero, QString& Dt_Rif, double importo, const QVariant& iva) {
      int salta = 0;
      f.Filtra_Beni_x_Valore(salta, numero, Dt_Rif, importo, iva);
      return salta == 0;
    };
  }
  s.pannello = [&f](const QString& testo) { f.setStatusText(testo); };
  s.titolo = f.caption();
  return s;
}

// Assigns its hooks outright, replacing what those fields held, and leaves the other fields as
// they were.
void Aggiungi_Estensioni_Manutenzione(inventory::Estensioni_QVMASTIN& estensioni,
                                      platform::Ambiente& ambiente) {
  estensioni.R_W_Contatore = [&ambiente](prints::inventory::QVMASTIN&, int Modo, const QString& Scuola,
                                         const QString& Id, long& Numero) {
    R_W_Contatore(ambiente.connessione(), Modo, Scuola, Id, Numero);
  };
  estensioni.Duplica_Genera_Inventario = [&ambiente](prints::inventory::QVMASTIN& f, long& Ultimo) {
    Selezioni_Copia s = Selezioni_Della_Finestra(f);
    // The destination's counter, kept by the run inside each of its chunks.
    const QString scuola = f.Cod_Scuola[1];
    const QString id = Contatore_Inventario(f.Cod_Inventario[1]);
    platform::db::Connessione& c = ambiente.connessione();
    // Mode 0 reads and mode 1, below, writes. The school and the id are held by value, so both
    // callbacks address the same counter for the whole run, whatever happens to the window's
    // selections.
    s.leggiContatore = [&c, scuola, id] {
      long numero = 0;
      R_W_Contatore(c, 0, scuola, id, numero);
      return numero;
    };
    s.scriviContatore = [&c, scuola, id](long numero) { R_W_Contatore(c, 1, scuola, id, numero); };
    s.nonTrattato = [&f](long numero) { f.Beni_Non_Trattati << QString::number(numero); };
    // Only Yes lets the run go on to a destination that has items; any other answer counts as no.
    s.destinazioneConBeni = [&f](int beni) {
      return f.host().messageBox(Testo_Destinazione_Con_Beni(beni),
                                 platform::mb::YesNo | platform::mb::Question,
                                 f.caption()) == platform::mb::Yes;
    };
    Duplica_Genera_Inventario(ambiente, s, Ultimo, f.PrRiga);
  };
  estensioni.Verifica_Esistenza_file = [&ambiente](prints::inventory::QVMASTIN& f, const QString& File,
                                                   int& Fine) {
    // The flag is true for an export and false for any other job.
    Verifica_Esistenza_file(ambiente, f.Lavoro() == inventory::Lavoro_Inventario::Esporta, File, f.caption(),
                            Fine);
  };
  estensioni.Esporta_Inventario = [&ambiente](prints::inventory::QVMASTIN& f, const QString& File) {
    Selezioni_Esporta s;
    s.scuola = f.Cod_Scuola[0];
    s.inventario = f.Cod_Inventario[0];
    s.pilota = f.Pilota.isTicked();
    s.titolo = f.caption();
    s.pannello = [&f](const QString& testo) { f.setStatusText(testo); };
    Esporta_Inventario(ambiente, s, File, f.PrRiga, f.Avviso_Fine_Lavoro);
  };
  estensioni.Importa_Inventario = [&ambiente](prints::inventory::QVMASTIN& f, const QString& File,
                                              long& Ultimo) {
    Selezioni_Importa s;
    s.scuola = f.Cod_Scuola[0];
    s.inventario = f.Cod_Inventario[0];
    s.tracciato = f.Tp_Tra.text();
    s.testoScuola = f.Scuola_Sel(0).text();
    s.pilota = f.Pilota.isTicked();
    s.titolo = f.caption();
    s.pannello = [&f](const QString& testo) { f.setStatusText(testo); };
    // A refused import puts the focus on the box whose text was passed as tracciato.
    if (!Importa_Inventario(ambiente, s, File, Ultimo, f.PrRiga)) f.Tp_Tra.setFocus();
  };
  estensioni.Rimuovi_Inventario = [&ambiente](prints::inventory::QVMASTIN& f) {
    Rimuovi_Inventario(ambiente, f.Cod_Scuola[0], f.Cod_Inventario[0], f.PrRiga);
  };
}

}  // namespace inventory::manutenzione
